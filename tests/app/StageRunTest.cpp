// A minute of stage 1 flown by the executable headless along a recorded script: the ground
// streams under the plane, ground units wake, die and drop stars, and the boss time begins.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/RunProcess.h"

using testing_app::DumpObjectAt;
using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {

TEST(StageRun, AMinuteOfStageOneStreamsTheGroundKillsUnitsAndReachesTheBossTime) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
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
