// A minute of stage 1 flown by the executable headless along a recorded script: the ground
// streams under the plane, ground units wake, die and drop stars, and the boss time begins.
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

TEST(StageRun, AMinuteOfStageOneStreamsTheGroundKillsUnitsAndReachesTheBossTime) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    {
        // The script flies straight through the air waves without dodging: a plane with full
        // health and armour lives through the minute (its guns are the new profile's).
        std::filesystem::create_directories(dir / "data");
        auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
        const std::array<int, mokiri::profile::kLevelFields> levels = {10, 10};
        prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        ASSERT_TRUE(prefs->Save());
    }
    const auto r = RunMokiri({"--headless", "--seed", "7", "--scene", "Woods", "--input",
                              MOKIRI_SOURCE_DIR "/tests/scripts/stage1-minute.input", "--data-dir",
                              (dir / "data").string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = nlohmann::json::parse(ReadFile(dump));
    const auto& level = d["statics"]["LevelGenerator"];
    EXPECT_EQ(level["currentStage"], 1);
    EXPECT_GE(level["terrainsPassed"].get<int>(), 6) << "pieces passed under the plane";
    const nlohmann::json* rig = DumpObjectAt(d, "ScrollRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_TRUE((*rig)["components"]["GameManager"]["bossTime"].get<bool>());
    const auto& plane = d["statics"]["MokiriPlane"];
    EXPECT_GT(plane["score"].get<int>(), 0) << "ground units were destroyed";
    EXPECT_GT(plane["stars"].get<int>(), 0) << "and the plane collected their stars";
}

}  // namespace
