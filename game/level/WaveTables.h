#pragma once
// Which air wave a marker sends, and how its enemies are coloured: the stage and the pieces the
// stage has passed pick the tiers and the number ranges, the loadout's strength picks the colour.
// The rules are tables, so that a designer reads (and changes) the rows, not the branches.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace engine {
class Random;
}

namespace mokiri::waves {

/// The wave tiers. 0 is a marker that has never drawn: its catalogue is the advanced one.
enum Tier : int { kNoTier = 0, kBasic = 1, kIntermediate = 2, kAdvanced = 3 };

/// Whole numbers from low to high, both included; empty when high < low.
struct Span {
    int low = 1, high = 0;
    constexpr bool Empty() const { return high < low; }
    constexpr bool Holds(int n) const { return n >= low && n <= high; }
};

/// One cell of the choice tables: how many tiers may be drawn (basic, then intermediate, then
/// advanced) and each tier's wave numbers.
struct Cell {
    int tiers = 1;
    Span basic, intermediate, advanced;
    constexpr Span Of(int tier) const {
        return tier == kBasic ? basic : tier == kIntermediate ? intermediate : advanced;
    }
};

struct WaveId {
    int tier = kNoTier;
    int number = 0;
    friend constexpr bool operator==(WaveId, WaveId) = default;
};

/// The waves that exist, by tier.
constexpr int kBasicWaves = 24, kIntermediateWaves = 22, kAdvancedWaves = 10;
constexpr int CatalogueSize(int tier) {
    return tier == kBasic ? kBasicWaves : tier == kIntermediate ? kIntermediateWaves : kAdvancedWaves;
}
constexpr bool Exists(WaveId w) { return w.number >= 1 && w.number <= CatalogueSize(w.tier); }

/// From this many pieces passed on nothing is drawn: the marker sends its tier again with the
/// number drawn last by any marker.
constexpr int kReuseFrom = 9;

// Rows by stage: 1-2, 3-4, 5-6, 7-8, 9-10, 11-12, 13 and later.
constexpr int StageRow(int stage) { return std::clamp((stage - 1) / 2, 0, 6); }

/// 0 to 2 pieces passed: basic waves only.
constexpr std::array<Cell, 7> kFirstPieces = {{
    {1, {1, 5}},
    {1, {1, 8}},
    {1, {1, 11}},
    {1, {1, 14}},
    {1, {1, 17}},
    {1, {1, 20}},
    {1, {1, 24}},
}};

/// 3 to 6 pieces passed. The basic range starts at twice the pieces passed; its low here is a
/// placeholder that CellFor replaces.
constexpr std::array<Cell, 7> kMiddlePieces = {{
    {2, {0, 15}, {1, 5}},
    {2, {0, 17}, {1, 5}},
    {2, {0, 19}, {1, 7}},
    {2, {0, 20}, {1, 10}},
    {3, {0, 21}, {1, 13}, {1, 2}},
    {3, {0, 22}, {1, 8}, {1, 4}},
    {3, {0, 24}, {1, 20}, {1, 5}},
}};

/// 7 and 8 pieces passed.
constexpr std::array<Cell, 7> kLastPieces = {{
    {2, {5, 24}, {1, 5}},
    {2, {14, 24}, {1, 8}},
    {3, {17, 24}, {1, 11}, {1, 5}},
    {3, {20, 24}, {1, 14}, {1, 6}},
    {3, {23, 24}, {1, 17}, {4, 7}},
    {3, {18, 24}, {4, 19}, {5, 8}},
    {3, {19, 24}, {5, 22}, {6, 10}},
}};

/// The cell for stage `stage` after `t` pieces (t below kReuseFrom).
constexpr Cell CellFor(int stage, int t) {
    const int row = StageRow(stage);
    if (t <= 2) return kFirstPieces[row];
    if (t <= 6) {
        Cell c = kMiddlePieces[row];
        c.basic.low = 2 * t;
        return c;
    }
    return kLastPieces[row];
}

/// A number from `span` other than `old` (the last number drawn). A span that holds nothing
/// else gives its only number rather than drawing for ever.
int DrawNumber(Span span, int old, engine::Random& random);

/// The wave choice of a marker whose own tier is `ownTier`, after `t` pieces of stage `stage`.
/// `randomNumber` and `randomNumberOld` are the numbers shared by all markers; a draw sets both.
/// From kReuseFrom on the marker's tier and the shared number come again, unless that names a
/// wave that does not exist (a basic number above 10 under an advanced marker): then the number
/// is drawn again over the tier's whole catalogue, as any draw.
WaveId ChooseWave(int stage, int t, int ownTier, int& randomNumber, int& randomNumberOld, engine::Random& random);

// ---------------------------------------------------------------- tint

constexpr uint32_t Bits(std::initializer_list<int> numbers) {
    uint32_t bits = 0;
    for (int n : numbers) bits |= 1u << n;
    return bits;
}
/// The waves whose plane members wear the colour of the loadout's strength.
constexpr uint32_t kTintedBasic = Bits({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24});
constexpr uint32_t kTintedIntermediate = Bits({6, 7, 8, 10});
constexpr uint32_t kTintedAdvanced = Bits({2});

constexpr bool Tinted(WaveId w) {
    const uint32_t bits = w.tier == kBasic          ? kTintedBasic
                          : w.tier == kIntermediate ? kTintedIntermediate
                                                    : kTintedAdvanced;
    return w.number >= 0 && w.number < 32 && (bits >> w.number & 1u) != 0;
}

enum Colour : int { kBlue = 0, kYellow = 1, kOrange = 2 };

/// A colour row: from `fromStage` on, r below `blueBelow` is blue, r up to `yellowAtMost` yellow,
/// above that orange; `set` is the sprite set (1 to 3) of the stage's planes.
struct ColourRow {
    int fromStage, blueBelow, yellowAtMost, set;
};
constexpr std::array<ColourRow, 4> kColourRows = {{
    {1, 20, 29, 1},
    {3, 17, 27, 2},
    {5, 16, 27, 3},
    {7, 15, 26, 3},
}};

constexpr const ColourRow& ColourRowFor(int stage) {
    std::size_t i = 0;
    while (i + 1 < kColourRows.size() && stage >= kColourRows[i + 1].fromStage) ++i;
    return kColourRows[i];
}

struct Tint {
    int colour = kBlue;
    int set = 1;
    friend constexpr bool operator==(Tint, Tint) = default;
};

/// The colour for a draw r at `stage`.
constexpr Tint TintFor(int r, int stage) {
    const ColourRow& row = ColourRowFor(stage);
    const int colour = r < row.blueBelow ? kBlue : r <= row.yellowAtMost ? kYellow : kOrange;
    return {colour, row.set};
}

/// r = E + a number from 0 to E - 1, E being the loadout's enemy level index; then its colour.
Tint DrawTint(int enemyLevelIndex, int stage, engine::Random& random);

/// The scene objects that hold the colour sprites (children of kColourHolder), by colour and
/// set, and the hit pictures by set. "EnemyYelow" is the name the stage content carries.
constexpr std::string_view kColourHolder = "EnemyColours";
constexpr std::array<std::array<std::string_view, 3>, 3> kColourObjects = {{
    {"EnemyBlue1", "EnemyBlue2", "EnemyBlue3"},
    {"EnemyYelow1", "EnemyYelow2", "EnemyYelow3"},
    {"EnemyOrange1", "EnemyOrange2", "EnemyOrange3"},
}};
constexpr std::array<std::string_view, 3> kHitObjects = {"Enemy1Hit", "Enemy2Hit", "Enemy3Hit"};

}  // namespace mokiri::waves
