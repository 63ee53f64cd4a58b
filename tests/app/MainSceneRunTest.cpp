// The main scene through the executable, as a player meets it: the game opens on it, PLAY and a
// stage button lead to a flight, a reached stage is paid for with stars, and the daily reward
// waits for the next day of the clock the run is given.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/app/RunProcess.h"

using testing_app::DumpObjectAt;
using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {

namespace keys = mokiri::keys;

std::vector<int> StoredStars(const nlohmann::json& dump) {
    return mokiri::profile::Decode(dump["prefs"][std::string(keys::kStarsAndWeapons)].get<std::string>(),
                                   mokiri::profile::kStarsAddends)
        .values;
}

TEST(MainSceneRun, ThePlayButtonAndStageOneLeadFromTheMainMenuToAFlight) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    // No --scene: the game opens on its main menu.
    const auto r = RunMokiri({"--headless", "--seed", "7", "--input",
                              MOKIRI_SOURCE_DIR "/tests/scripts/main-stage1.input", "--data-dir",
                              (dir / "data").string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(d["scene"]["name"], "Woods");
    EXPECT_EQ(d["statics"]["LevelGenerator"]["currentStage"], 1);
    EXPECT_EQ(d["prefs"][std::string(keys::kNumOfPlays)], 1);
    EXPECT_TRUE(d["prefs"].contains(std::string(keys::kQuitTime)));
    const nlohmann::json* plane = DumpObjectAt(d, "/PlaneHolder");
    ASSERT_NE(plane, nullptr);
    EXPECT_TRUE((*plane)["components"]["PlaneManager"]["gameActive"].get<bool>());  // the flight runs
    EXPECT_LT((*plane)["position"][0].get<float>(), -1.0f);                         // and steers
}

TEST(MainSceneRun, AReachedStageIsPaidForBeforeTheCountAndFlownFromThere) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    {
        std::filesystem::create_directories(dir / "data");
        auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
        mokiri::profile::WriteBestStage(*prefs, 3);
        const std::array<int, mokiri::profile::kLevelFields> levels{};
        prefs->SetString(keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        const std::array<int, mokiri::profile::kStarsFields> stars = {1000, 4200, 0, 0, 0, 0};
        prefs->SetString(keys::kStarsAndWeapons, mokiri::profile::Encode(stars, mokiri::profile::kStarsAddends));
        ASSERT_TRUE(prefs->Save());
    }
    // Ended in the middle of the count: the start is paid all the same.
    const std::string data = (dir / "data").string();
    auto cut = RunMokiri({"--headless", "--seed", "7", "--input",
                          MOKIRI_SOURCE_DIR "/tests/scripts/main-paid-stage.input", "--frames", "75", "--data-dir",
                          data, "--dump", dump.string()});
    ASSERT_EQ(cut.exitCode, 0) << cut.err;
    auto d = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(d["scene"]["name"], "MainScene");
    EXPECT_EQ(StoredStars(d)[0], 600);
    {
        // Put the stars back for the whole run.
        auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
        const std::array<int, mokiri::profile::kStarsFields> stars = {1000, 4200, 0, 0, 0, 0};
        prefs->SetString(keys::kStarsAndWeapons, mokiri::profile::Encode(stars, mokiri::profile::kStarsAddends));
        ASSERT_TRUE(prefs->Save());
    }
    const auto r = RunMokiri({"--headless", "--seed", "7", "--input",
                              MOKIRI_SOURCE_DIR "/tests/scripts/main-paid-stage.input", "--data-dir", data, "--dump",
                              dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    d = nlohmann::json::parse(ReadFile(dump));
    const int index = d["scene"]["index"].get<int>();
    EXPECT_TRUE(index >= 2 && index <= 7) << index;  // drawn from the bag, never stage 1's scene
    EXPECT_EQ(d["statics"]["LevelGenerator"]["currentStage"], 3);
    EXPECT_EQ(d["statics"]["MokiriPlane"]["stars"], 600);  // the flight starts with what is left
    EXPECT_EQ(StoredStars(d)[0], 600);
    EXPECT_EQ(StoredStars(d)[1], 4200);
}

TEST(MainSceneRun, TheDailyRewardComesOnTheNextDayOfTheRunsClock) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    const std::string data = (dir / "data").string();
    const auto quit30 = dir / "quit30.input", quit90 = dir / "quit90.input";
    testing_app::WriteFile(quit30, "30 quit\n");
    testing_app::WriteFile(quit90, "90 quit\n");
    // The first start gives nothing; quitting half a second in records the time.
    ASSERT_EQ(RunMokiri({"--headless", "--scene", "MainScene", "--input", quit30.string(), "--clock",
                         "2026-12-31T23:59", "--data-dir", data, "--dump", dump.string()})
                  .exitCode,
              0);
    auto d = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(d["prefs"][std::string(keys::kLevelReward)], 0);
    EXPECT_EQ(d["prefs"][std::string(keys::kQuitTime)], "2026-12-31 23:59:00");
    // The next day, in the new year: day 1 arrives.
    const auto r = RunMokiri({"--headless", "--scene", "MainScene", "--input", quit90.string(), "--clock",
                              "2027-01-01T00:00:30", "--data-dir", data, "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    d = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(d["prefs"][std::string(keys::kLevelReward)], 1);
    EXPECT_EQ(d["prefs"][std::string(keys::kQuitTime)], "2027-01-01 00:00:31");  // the clock ran on
    const nlohmann::json* panel = DumpObjectAt(d, "DailyRewardHolder/AnimationHolder");
    ASSERT_NE(panel, nullptr);
    EXPECT_FLOAT_EQ((*panel)["components"]["CanvasGroup"]["alpha"].get<float>(), 1.0f);
}

}  // namespace
