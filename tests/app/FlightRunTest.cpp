// The game's first stage, played end to end by the executable along the recorded 31-second
// flight that `make play` flies headless.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "tests/app/RunProcess.h"

using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {
const nlohmann::json* ObjectAt(const nlohmann::json& dump, const std::string& suffix) {
    for (const auto& o : dump["objects"])
        if (o["path"].get<std::string>().ends_with(suffix)) return &o;
    return nullptr;
}
int CueCount(const nlohmann::json& dump, const std::string& cue) {
    int n = 0;
    for (const auto& s : dump["sounds"]) n += s["cue"] == cue;
    return n;
}
}  // namespace

TEST(FlightRun, TheRecordedFlightStartsSteersFiresAndSlowsTimeTheSameWayEveryTime) {
    const auto dir = TestDir();
    const std::string script = MOKIRI_SOURCE_DIR "/tests/scripts/woods-flight.input";
    std::string dumps[2];
    for (int run = 0; run < 2; ++run) {
        const auto dump = dir / ("dump" + std::to_string(run) + ".json");
        auto r = RunMokiri({"--headless", "--scene", "Woods", "--seed", "7", "--input", script, "--data-dir",
                            (dir / ("data" + std::to_string(run))).string(), "--dump", dump.string()});
        ASSERT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find("main-gun shots"), std::string::npos) << r.out;
        dumps[run] = ReadFile(dump);
    }
    EXPECT_EQ(dumps[0], dumps[1]);  // same seed and input: the same run

    const auto dump = nlohmann::json::parse(dumps[0]);
    EXPECT_EQ(dump["scene"]["name"], "Woods");
    EXPECT_EQ(dump["frame"], 1800);  // the script's last event
    const nlohmann::json* plane = ObjectAt(dump, "/PlaneHolder");
    ASSERT_NE(plane, nullptr);
    const auto& manager = (*plane)["components"]["PlaneManager"];
    EXPECT_TRUE(manager["gameActive"].get<bool>());         // the start circle was touched
    EXPECT_GT(manager["shotsFired"].get<int>(), 40);        // the guns fired through the flight
    EXPECT_EQ(manager["slowTimeEntries"].get<int>(), 3);    // each lift of the finger slowed time
    EXPECT_FLOAT_EQ(dump["timeScale"].get<float>(), 0.1f);  // and the flight ends in slow time
    const nlohmann::json* rig = ObjectAt(dump, "ScrollRig");
    ASSERT_NE(rig, nullptr);
    EXPECT_GT((*rig)["position"][1].get<float>(), 100.0f);  // the world scrolled
    EXPECT_GE(CueCount(dump, "Play_GameplayMusic"), 1);
    EXPECT_GE(CueCount(dump, "Play_FireBullet"), 40);
    EXPECT_TRUE(dump["prefs"].contains("Sarma"));  // a first run writes the profile
    EXPECT_TRUE(dump["prefs"].contains("Uzengije"));
}
