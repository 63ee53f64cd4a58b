// The wave a marker chooses by stage and pieces passed, and the colour a loadout's strength gives
// its planes: the rules as tables, drawn many times from the game's seeded source.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "game/level/WaveTables.h"

namespace {

using namespace mokiri::waves;

// The state that markers share between draws: ChooseWave leaves the number it picked in both
// fields, and the next call avoids or reuses it. The fixed seed makes each fresh Draws give the
// same sequence.
struct Draws {
    int randomNumber = 0, randomNumberOld = 0;
    engine::Random random{11};
    WaveId Next(int stage, int t, int ownTier = kNoTier) {
        return ChooseWave(stage, t, ownTier, randomNumber, randomNumberOld, random);
    }
};

TEST(WaveChoice, TiersAndNumbersByStageAndPiecesPassed) {
    struct Case {
        int stage, t;
        Span basic, intermediate, advanced;  // empty: the tier never comes
    };
    const Span none{};
    const Case cases[] = {
        {1, 0, {1, 5}, none, none},  // stage 1 at the start: basic 1-5 only
        {2, 2, {1, 5}, none, none},          {13, 1, {1, 24}, none, none},
        {2, 6, {12, 15}, {1, 5}, none},  // basic from twice the pieces passed
        {3, 3, {6, 17}, {1, 5}, none},       {9, 4, {8, 21}, {1, 13}, {1, 2}},
        {14, 5, {10, 24}, {1, 20}, {1, 5}},  {1, 7, {5, 24}, {1, 5}, none},
        {6, 8, {17, 24}, {1, 11}, {1, 5}},   {10, 7, {23, 24}, {1, 17}, {4, 7}},
        {13, 8, {19, 24}, {5, 22}, {6, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << ", " << c.t << " pieces passed");
        Draws d;
        std::set<int> seen[4];
        // Enough draws for the widest case: stage 14 with 5 pieces passed has 15 basic, 20
        // intermediate and 5 advanced numbers, 40 in all, and each has to turn up at least once.
        for (int i = 0; i < 600; ++i) {
            const WaveId w = d.Next(c.stage, c.t);
            const Span expected = w.tier == kBasic ? c.basic : w.tier == kIntermediate ? c.intermediate : c.advanced;
            ASSERT_TRUE(expected.Holds(w.number)) << "tier " << w.tier << " wave " << w.number;
            ASSERT_EQ(d.randomNumber, w.number);
            ASSERT_EQ(d.randomNumberOld, w.number);
            seen[w.tier].insert(w.number);
        }
        // Every tier of the cell comes, over its whole range.
        for (int tier : {kBasic, kIntermediate, kAdvanced}) {
            const Span s = tier == kBasic ? c.basic : tier == kIntermediate ? c.intermediate : c.advanced;
            // Holds has already kept strays out, so an equal count proves the full range: {8, 21}
            // asks for 21 - 8 + 1 = 14 different numbers.
            EXPECT_EQ(static_cast<int>(seen[tier].size()), s.Empty() ? 0 : s.high - s.low + 1) << "tier " << tier;
        }
    }
}

// One Draws runs through the whole loop, so the rule is tested across changes of stage and tier:
// basic 5 may not be followed by intermediate 5. In a cell of 1-2, a last number of 1 leaves just
// 2.
TEST(WaveChoice, NeverTheSameNumberTwiceInARowAcrossMarkersAndTiers) {
    Draws d;
    int previous = d.randomNumber;
    for (int i = 0; i < 2000; ++i) {
        const int stage = 1 + i % 14;
        // Moves on after three draws and stays within 0 to 8; from 9 on a number is repeated on
        // purpose and this rule would not hold.
        const int t = (i / 3) % 9;  // two-number cells (advanced 1-2, basic 23-24) included
        const WaveId w = d.Next(stage, t, i % 4);
        ASSERT_NE(w.number, previous) << "draw " << i << " at stage " << stage << ", t " << t;
        previous = w.number;
    }
}

TEST(WaveChoice, FromNinePiecesTheMarkerSendsItsTierAgainWithTheLastNumber) {
    struct Case {
        int ownTier, lastNumber;
        WaveId sent;
    };
    const Case cases[] = {
        {kNoTier, 4, {kNoTier, 4}},  // never drew: the advanced wave with the last number
        {kBasic, 17, {kBasic, 17}},
        {kIntermediate, 22, {kIntermediate, 22}},
        {kAdvanced, 10, {kAdvanced, 10}},
    };
    for (const Case& c : cases) {
        for (int t : {9, 14}) {
            Draws d;
            d.randomNumber = d.randomNumberOld = c.lastNumber;
            // A copy taken before the call. Had ChooseWave drawn from d.random, the two generators
            // would be out of step when their next values are compared.
            engine::Random untouched = d.random;
            EXPECT_EQ(d.Next(13, t, c.ownTier), c.sent);
            EXPECT_EQ(d.random.Next(), untouched.Next()) << "nothing is drawn";
            EXPECT_EQ(d.randomNumber, c.lastNumber);
        }
    }
}

TEST(WaveChoice, AReusedNumberThatNamesNoWaveIsDrawnAgainInItsTier) {
    // A basic number above 10 under a marker whose tier is advanced (or has none), an
    // intermediate marker after basic 23 or 24, and the program's first number 0.
    struct Case {
        int ownTier, lastNumber;
    };
    const Case cases[] = {{kNoTier, 17},       {kAdvanced, 24}, {kNoTier, 11},
                          {kIntermediate, 23}, {kBasic, 0},     {kNoTier, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.ownTier << ", number " << c.lastNumber);
        std::set<int> seen;
        // One draw per seed, each from a fresh state, because after a first redraw the last number
        // would name a wave and simply be sent again.
        for (int i = 0; i < 300; ++i) {
            Draws d;
            d.random.Seed(static_cast<uint64_t>(i + 1));
            d.randomNumber = d.randomNumberOld = c.lastNumber;
            const WaveId w = d.Next(5, 9, c.ownTier);
            ASSERT_EQ(w.tier, c.ownTier);
            ASSERT_TRUE(Exists(w)) << w.number;
            ASSERT_EQ(d.randomNumber, w.number);  // a draw like any other
            seen.insert(w.number);
        }
        // None of the last numbers above names a wave in its tier, so barring a repeat takes
        // nothing away and the whole catalogue can come up.
        EXPECT_EQ(static_cast<int>(seen.size()), CatalogueSize(c.ownTier));
    }
}

// Sweeps both paths of ChooseWave, the draw below 9 pieces and the reuse from 9 on, against each
// tier and last number, including pairs that name no wave, such as basic 0.
TEST(WaveChoice, EveryChoiceNamesAWaveThatExists) {
    for (int stage = 1; stage <= 16; ++stage)
        for (int t = 0; t <= 12; ++t)
            for (int tier = kNoTier; tier <= kAdvanced; ++tier)
                for (int last = 0; last <= kBasicWaves; ++last) {
                    Draws d;
                    d.randomNumber = d.randomNumberOld = last;
                    const WaveId w = d.Next(stage, t, tier);
                    ASSERT_TRUE(Exists(w)) << "stage " << stage << " t " << t << " tier " << tier << " last " << last
                                           << ": wave " << w.tier << "/" << w.number;
                }
}

TEST(WaveTint, ColourByDrawAndStage) {
    struct Case {
        int r, stage;
        Tint tint;
    };
    // The values sit on both sides of each border. At stages 1 and 2 blue ends at 19 and orange
    // starts at 30; from stage 7 blue ends at 14 and orange starts at 27, so the same r gives a
    // stronger colour later on.
    const Case cases[] = {
        {19, 1, {kBlue, 1}}, {20, 2, {kYellow, 1}},  {29, 1, {kYellow, 1}}, {30, 2, {kOrange, 1}},
        {16, 3, {kBlue, 2}}, {17, 4, {kYellow, 2}},  {27, 3, {kYellow, 2}}, {28, 4, {kOrange, 2}},
        {15, 5, {kBlue, 3}}, {16, 6, {kYellow, 3}},  {27, 5, {kYellow, 3}}, {28, 6, {kOrange, 3}},
        {14, 7, {kBlue, 3}}, {15, 13, {kYellow, 3}}, {26, 8, {kYellow, 3}}, {27, 20, {kOrange, 3}},
        {12, 0, {kBlue, 1}},  // a marker that never drew has stage 0: the first row
    };
    for (const Case& c : cases) EXPECT_EQ(TintFor(c.r, c.stage), c.tint) << "r " << c.r << " stage " << c.stage;
}

TEST(WaveTint, AStrongerLoadoutMeetsMoreYellowAndOrange) {
    struct Case {
        int index, stage;
        std::set<int> colours;
    };
    const Case cases[] = {
        {12, 1, {kBlue, kYellow}},  // r 12-23: never orange
        {36, 7, {kOrange}},         // r from 36: always orange
        {36, 13, {kOrange}},
        {24, 3, {kYellow, kOrange}},  // r 24-47 at stage 3
    };
    engine::Random random{5};
    for (const Case& c : cases) {
        std::set<int> seen;
        // For index 12 at stage 1, r from 12 to 19 gives blue and 20 to 23 yellow, short of orange
        // at 30. Comparing whole sets also demands that each listed colour comes up.
        for (int i = 0; i < 400; ++i) seen.insert(DrawTint(c.index, c.stage, random).colour);
        EXPECT_EQ(seen, c.colours) << "index " << c.index << " stage " << c.stage;
    }
}

TEST(WaveTint, WhichWavesAreRecoloured) {
    struct Case {
        int tier, number;
        bool tinted;
    };
    // Tinting goes by single numbers, not by one range: intermediate 8 and 10 are recoloured but 9
    // is not. Number 2 without a tier gets the same answer as advanced 2.
    const Case cases[] = {
        {kBasic, 1, true},         {kBasic, 16, true},        {kBasic, 17, false},        {kBasic, 23, false},
        {kBasic, 24, true},        {kIntermediate, 5, false}, {kIntermediate, 6, true},   {kIntermediate, 8, true},
        {kIntermediate, 9, false}, {kIntermediate, 10, true}, {kIntermediate, 11, false}, {kAdvanced, 1, false},
        {kAdvanced, 2, true},      {kNoTier, 2, true},        {kAdvanced, 3, false},
    };
    for (const Case& c : cases) EXPECT_EQ(Tinted({c.tier, c.number}), c.tinted) << c.tier << "/" << c.number;
}

}  // namespace
