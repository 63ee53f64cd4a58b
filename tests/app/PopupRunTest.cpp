// The popups of a flight through the executable, as a player meets them: the back key pauses and
// resumes into slow time, a press flies on, lifting the finger opens the slow-time screen, where a
// bomb is bought for stars and fired, and afterwards the plane steers and slows time as before.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/flight/Upgrades.h"
#include "tests/app/RunProcess.h"

using testing_app::DumpObjectAt;
using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

namespace {

TEST(PopupRun, PauseResumeThenABombBoughtAndFiredFromSlowTimeAndTheFlightGoesOn) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    {
        std::filesystem::create_directories(dir / "data");
        auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
        std::array<int, mokiri::profile::kLevelFields> levels = {10, 10};
        levels[static_cast<std::size_t>(mokiri::Upgrade::Bomb)] = 1;
        prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        const std::array<int, mokiri::profile::kStarsFields> stars = {700, 0, 0, 0, 0, 0};
        prefs->SetString(mokiri::keys::kStarsAndWeapons,
                         mokiri::profile::Encode(stars, mokiri::profile::kStarsAddends));
        ASSERT_TRUE(prefs->Save());
    }
    const auto r = RunMokiri({"--headless", "--seed", "7", "--scene", "Woods", "--input",
                              MOKIRI_SOURCE_DIR "/tests/scripts/popups.input", "--frames", "430", "--data-dir",
                              (dir / "data").string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = nlohmann::json::parse(ReadFile(dump));
    const auto& log = d["log"];
    auto logged = [&](const std::string& line) {
        for (const auto& l : log)
            if (l.get<std::string>().find(line) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(logged("PopUpHandler: ShowPauseScreen")) << "the back key paused";
    const auto& plane = d["statics"]["MokiriPlane"];
    EXPECT_EQ(plane["stars"].get<int>(), 700 - 600) << "one bomb bought";
    EXPECT_EQ(plane["bombWeaponNumber"].get<int>(), 0) << "and fired";
    EXPECT_FLOAT_EQ(d["timeScale"].get<float>(), 0.1f) << "the last lift slowed time";
    const nlohmann::json* holder = DumpObjectAt(d, "PlaneHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_LT((*holder)["position"][0].get<float>(), -2.0f) << "steered left after firing";
}

}  // namespace
