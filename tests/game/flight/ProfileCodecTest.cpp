// The saved profile strings and the guarded best stage.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"

using namespace mokiri;

// The separators stand between fields, so twelve levels give 11 of them and six star fields give
// 5.
TEST(ProfileCodec, RoundTripKeepsEveryValueAndTheFieldCount) {
    const std::vector<std::vector<int>> levelCases = {std::vector<int>(12, 0),
                                                      {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
                                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0, 3}};
    for (const auto& values : levelCases) {
        const std::string text = profile::Encode(values, profile::kLevelAddends);
        EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 11);
        const auto back = profile::Decode(text, profile::kLevelAddends);
        EXPECT_TRUE(back.complete) << back.problem;
        EXPECT_EQ(back.values, values);
    }
    // Includes a negative value: -2 is stored as 6690 - 2 = 6688 and has to come back as -2.
    const std::vector<int> stars = {123456, 987654, 0, 3, 99, -2};
    const std::string text = profile::Encode(stars, profile::kStarsAddends);
    EXPECT_EQ(std::count(text.begin(), text.end(), '#'), 5);
    EXPECT_EQ(profile::Decode(text, profile::kStarsAddends).values, stars);
}

TEST(ProfileCodec, PlainValuesDoNotShowInTheString) {
    // A new profile stores only the addends.
    const std::string text = profile::Encode(std::vector<int>(6, 0), profile::kStarsAddends);
    // Pins the stored format. If an addend changed, strings already saved would decode to
    // different values.
    EXPECT_EQ(text, "7351#2468#913#5127#384#6690");
}

TEST(ProfileCodec, BrokenStringsReadWhatTheyCanAndSaySo) {
    struct Case {
        const char* text;
        const char* problem;
        std::vector<int> values;
    };
    // A bad field reads as 0 while sound ones are kept: 7352 - 7351 gives 1 although field 2 is
    // broken. The empty string counts as one empty field, so it is reported as a bad number and
    // not as a wrong count. The large negative number fits in 64 bits, but taking 7351 from it
    // would not, so it must be refused before the subtraction wraps.
    const Case cases[] = {
        {"7351#2468#913", "has 3 fields instead of 6", {0, 0, 0, 0, 0, 0}},
        {"7352#x#913#5127#384#6690", "field 2 is not a number", {1, 0, 0, 0, 0, 0}},
        {"", "field 1 is not a number", {0, 0, 0, 0, 0, 0}},
        {"7351#2468#913#5127#384#6690#1", "has 7 fields instead of 6", {0, 0, 0, 0, 0, 0}},
        {"7351#2468#913#5127#384#99999999999", "field 6 is out of range", {0, 0, 0, 0, 0, 0}},
        {"-9223372036854775807#2468#913#5127#384#6690", "field 1 is out of range", {0, 0, 0, 0, 0, 0}},
        {"7351 #2468#913#5127#384#6690", "field 1 is not a number", {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto d = profile::Decode(c.text, profile::kStarsAddends);
        EXPECT_FALSE(d.complete);
        EXPECT_EQ(d.problem, c.problem);
        EXPECT_EQ(d.values, c.values);
    }
}

TEST(ProfileCodec, BestStageNeedsBothGuards) {
    auto prefs = engine::Prefs::InMemory();
    EXPECT_EQ(profile::ReadBestStage(*prefs), 1);  // absent
    profile::WriteBestStage(*prefs, 7);
    EXPECT_EQ(profile::ReadBestStage(*prefs), 7);
    // The guards still belong to 7, so the record no longer agrees with itself and reads as 1, the
    // same as an absent one.
    prefs->SetInt(keys::kMaxStage, 10);  // edited by hand
    // Cleared so that the message found below can only come from the next read.
    engine::Logger::Get().Clear();
    EXPECT_EQ(profile::ReadBestStage(*prefs), 1);
    EXPECT_TRUE(engine::Logger::Get().Contains("does not match its guards"));
    EXPECT_EQ(prefs->GetInt(keys::kMaxStage), 10);  // an invalid record is not rewritten by reading
    // A fresh write makes the record valid again, so the last check fails for one reason only: the
    // second guard is gone.
    profile::WriteBestStage(*prefs, 3);
    prefs->DeleteKey(keys::kMaxStageGuard2);
    EXPECT_EQ(profile::ReadBestStage(*prefs), 1);
}
