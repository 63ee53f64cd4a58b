// The autopilot: its choice of where to fly on small drawn scenes, and whole flights flown by
// the executable headless — stage 1 through its boss to the next stage's scene, the recording of such a flight
// replaying check for check, the committed recording still reaching stage 2, and the level-3 boss fights.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/autopilot/Planner.h"
#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/app/RunProcess.h"

using app::autopilot::Planner;
using app::autopilot::Seen;
using app::autopilot::SeenKind;
using app::autopilot::SightFrame;
using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {

// A view of 20 x 36 world units, the plane at the height it likes, shots the size of bullets.
constexpr engine::Vec2 kPlane{0, 8.6f};
constexpr float kLowest = 4.75f;

SightFrame Sky(std::vector<Seen> things) {
    SightFrame s;
    s.view = {-10, 0, 20, 36};
    s.plane = kPlane;
    s.planeHalf = {1.2f, 1.1f};
    s.things = std::move(things);
    return s;
}

Seen Shot(float x, float y, float vy) { return {SeenKind::Shot, {x, y}, {0.3f, 0.3f}, {0, vy}}; }

TEST(AutopilotPlanner, DodgesWhatComesAndFliesToWhatPays) {
    struct Case {
        const char* what;
        std::vector<Seen> things;
        std::function<void(engine::Vec2)> expect;
    };
    std::vector<Seen> wall;  // a row of falling shots with one gap, at x 4
    for (float x = -9.6f; x <= 9.7f; x += 1.6f)
        if (std::fabs(x - 4) > 1.2f) wall.push_back(Shot(x, 14, -0.35f));
    const std::vector<Case> cases = {
        {"an empty sky: stays about where it is", {}, [](engine::Vec2 t) { EXPECT_LT((t - kPlane).Length(), 2.5f); }},
        {"a shot falling straight at the plane: out of its path",
         {Shot(0, 15, -0.5f)},
         [](engine::Vec2 t) { EXPECT_GT(std::fabs(t.x), 1.2f + 0.3f); }},
        {"an enemy diving at the plane: out of its way",
         {{SeenKind::Enemy, {0, 15}, {1.5f, 1.5f}, {0, -0.4f}}},
         [](engine::Vec2 t) { EXPECT_GT(std::fabs(t.x), 1.2f + 1.5f); }},
        {"a wall of shots: through its gap", wall, [](engine::Vec2 t) { EXPECT_NEAR(t.x, 4, 1.4f); }},
        {"a star aside: toward it",
         {{SeenKind::Pickup, {5, 9}, {0.4f, 0.4f}, {0, -0.1f}}},
         [](engine::Vec2 t) { EXPECT_GT(t.x, 2); }},
        {"a ground unit ahead to the left: under it, to shoot it",
         {{SeenKind::Ground, {-5, 22}, {1, 1}, {0, -0.07f}}},
         [](engine::Vec2 t) { EXPECT_LT(t.x, -2.5f); }},
        {"a shot behind the plane, going away: ignored",
         {Shot(0, 3, -0.5f)},
         [](engine::Vec2 t) { EXPECT_LT((t - kPlane).Length(), 2.5f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Planner planner;
        const auto plan = planner.Choose(Sky(c.things), kLowest);
        EXPECT_GE(plan.target.y, kLowest);
        c.expect(plan.target);
    }
}

TEST(AutopilotFlight, RefusesWhatCannotGoWithIt) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } cases[] = {
        {{"--autopilot", "--input", MOKIRI_SOURCE_DIR "/tests/scripts/popups.input"}, "cannot both hold the pointer"},
        {{"--autopilot-until", "DarkWoods"}, "only with --autopilot"},
    };
    for (const auto& c : cases) {
        const auto r = RunMokiri(c.args);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
    }
}

// A profile of modest upgrades, some stars to pay for a continue, and a bomb to buy.
void WriteProfile(const std::filesystem::path& data, const std::array<int, mokiri::profile::kLevelFields>& levels,
                  int stars) {
    std::filesystem::create_directories(data);
    auto prefs = engine::Prefs::Open(data / "prefs.db");
    prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    const std::array<int, mokiri::profile::kStarsFields> starsAndUnits = {stars, 0, 0, 0, 0, 0};
    prefs->SetString(mokiri::keys::kStarsAndWeapons,
                     mokiri::profile::Encode(starsAndUnits, mokiri::profile::kStarsAddends));
    ASSERT_TRUE(prefs->Save());
}

constexpr std::array<int, mokiri::profile::kLevelFields> kModest = {5, 5, 5, 3, 3, 2, 2, 0, 0, 0, 0, 2};
constexpr std::array<int, mokiri::profile::kLevelFields> kStrong = {10, 10, 10, 10, 10, 10, 10, 0, 10, 10, 10, 10};

struct Reached {
    std::string scene;
    int stage = 0;
    /// A stage scene after Woods: not Woods again, not the main scene a game over leads to.
    bool NextStage() const { return scene != "Woods" && scene != "MainScene" && !scene.empty(); }
};

Reached ReadDump(const std::filesystem::path& dump) {
    const auto d = nlohmann::json::parse(ReadFile(dump));
    return {d["scene"]["name"].get<std::string>(), d["statics"]["LevelGenerator"]["currentStage"].get<int>()};
}

int ChecksMatched(const std::string& out) {
    std::smatch m;
    static const std::regex line("replay: ([0-9]+) state checks matched");
    return std::regex_search(out, m, line) ? std::stoi(m[1]) : 0;
}

// Long enough for any stage and its boss; the autopilot quits a second into the next scene.
constexpr const char* kFrameCap = "40000";

TEST(AutopilotFlight, FliesStageOneThroughItsBossAndItsRecordingReplays) {
    const auto dir = TestDir();
    WriteProfile(dir / "data", kModest, 1500);
    const auto record = dir / "run.input", dump = dir / "dump.json", replayDump = dir / "replay.json";
    const auto r = RunMokiri({"--headless", "--seed", "7", "--scene", "Woods", "--autopilot", "--autopilot-until",
                              "next", "--frames", kFrameCap, "--data-dir", (dir / "data").string(), "--record",
                              record.string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Reached flown = ReadDump(dump);
    EXPECT_TRUE(flown.NextStage()) << flown.scene;
    EXPECT_EQ(flown.stage, 2);

    // The recording is a script like any other: the same flight, every check held, from the
    // same profile (the flight saved its progress over the first one).
    WriteProfile(dir / "replay-data", kModest, 1500);
    const auto replay = RunMokiri({"--headless", "--input", record.string(), "--data-dir",
                                   (dir / "replay-data").string(), "--dump", replayDump.string()});
    ASSERT_EQ(replay.exitCode, 0) << replay.err;
    EXPECT_GT(ChecksMatched(replay.out), 10);
    EXPECT_EQ(ReadDump(replayDump).scene, flown.scene);

    // tools/autopilot/record-stage1-boss.sh keeps this flight, checked, as the committed one.
    if (const char* keep = std::getenv("MOKIRI_KEEP_STAGE1_RECORDING"); keep && *keep)
        std::filesystem::copy_file(record, keep, std::filesystem::copy_options::overwrite_existing);
}

TEST(AutopilotFlight, TheCommittedStageOneRecordingStillReachesStageTwo) {
    const auto dir = TestDir();
    WriteProfile(dir / "data", kModest, 1500);
    const auto dump = dir / "dump.json";
    const auto r = RunMokiri({"--headless", "--input", MOKIRI_SOURCE_DIR "/tests/scripts/stage1-boss.input",
                              "--data-dir", (dir / "data").string(), "--dump", dump.string()});
    const char* remedy =
        "the game changed under the recorded flight: re-record it with tools/autopilot/record-stage1-boss.sh "
        "and commit tests/scripts/stage1-boss.input";
    ASSERT_EQ(r.exitCode, 0) << r.err << remedy;
    const Reached reached = ReadDump(dump);
    EXPECT_TRUE(reached.NextStage()) << reached.scene << ": " << remedy;
    EXPECT_EQ(reached.stage, 2) << remedy;
}

// A checkpoint start at a stage of each boss kind with that kind at level 3, a strong plane:
// the bot clears the fight (a continue paid on the way is fair) and the next stage's scene loads.
TEST(AutopilotFlight, ClearsTheLevelThreeBossFights) {
    struct Fight {
        const char* kind;
        int stage;  // the kind follows the stage: 1 plane, 2 ship, 0 tank, modulo 3
        const char* levelField;
    };
    const Fight fights[] = {{"bomber", 7, "LevelGenerator.currentBossPlaneLevel=3"},
                            {"battleship", 8, "LevelGenerator.currentBossShipLevel=3"},
                            {"siege tank", 9, "LevelGenerator.currentBossTankLevel=3"}};
    for (const Fight& f : fights) {
        SCOPED_TRACE(f.kind);
        const auto dir = TestDir();
        WriteProfile(dir / "data", kStrong, 20000);
        const auto dump = dir / "dump.json";
        const auto r = RunMokiri({"--headless",
                                  "--seed",
                                  "5",
                                  "--scene",
                                  "Woods",
                                  "--set",
                                  "LevelGenerator.currentStage=" + std::to_string(f.stage),
                                  "--set",
                                  f.levelField,
                                  "--set",
                                  "LevelGenerator.checkpoint=true",
                                  "--autopilot",
                                  "--autopilot-until",
                                  "next",
                                  "--frames",
                                  kFrameCap,
                                  "--data-dir",
                                  (dir / "data").string(),
                                  "--dump",
                                  dump.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        const Reached reached = ReadDump(dump);
        EXPECT_NE(reached.scene, "MainScene") << "the plane was lost";
        EXPECT_NE(reached.scene, "Woods") << "the fight did not end";
        EXPECT_EQ(reached.stage, f.stage + 1);
    }
}

}  // namespace
