// The hangar through the executable: a player with stars opens it from the main menu, buys three
// upgrades (two through their explanation popups), flies stage 1 with them and comes back; the
// store holds the new profile.
#include <gtest/gtest.h>

#include <array>
#include <nlohmann/json.hpp>

#include "engine/prefs/Prefs.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/flight/Upgrades.h"
#include "tests/app/RunProcess.h"

using testing_app::ReadFile;
using testing_app::RunMokiri;
using testing_app::TestDir;

// Plays in three steps: seed a profile on disk, let the game process run the recorded script on
// it, then check the outcome twice, once in the dump of the final state and once in the saved
// file.
TEST(ShopRun, ThreeUpgradesBoughtFromTheMainMenuAreStoredAndFlown) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    {
        // The inner block ends this prefs handle before the game starts on the same file, so the
        // game and the test do not hold the store together. Without Save the run would not find
        // the seeded profile.
        std::filesystem::create_directories(dir / "data");
        auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
        // Value-initialised to zeros, so a level of 1 after the run means exactly one purchase of
        // that upgrade.
        const std::array<int, mokiri::profile::kLevelFields> levels{};
        prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        // Index 0 is the balance and index 1 the best score; 1000 covers three purchases at 200
        // and leaves 400.
        const std::array<int, mokiri::profile::kStarsFields> stars = {1000, 4321, 0, 0, 0, 0};
        prefs->SetString(mokiri::keys::kStarsAndWeapons,
                         mokiri::profile::Encode(stars, mokiri::profile::kStarsAddends));
        ASSERT_TRUE(prefs->Save());
    }
    // The data directory must be the one seeded above. The script is a recording, so the fixed
    // seed belongs to it: change one and the other may no longer fit.
    const auto r = RunMokiri({"--headless", "--seed", "3", "--scene", "MainScene", "--input",
                              MOKIRI_SOURCE_DIR "/tests/scripts/shop-three-upgrades.input", "--frames", "800",
                              "--data-dir", (dir / "data").string(), "--dump", dump.string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto d = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(d["scene"]["name"].get<std::string>(), "MainScene") << "back from the flight";
    EXPECT_EQ(d["statics"]["MenuManager"]["popupType"].get<int>(), 1);
    const auto& flown = d["statics"]["MokiriPlane"];
    for (const char* level : {"healthLvl", "armorLvl", "mainGunLvl"})
        EXPECT_EQ(flown[level].get<int>(), 1) << level << ": the flight read the bought levels";
    EXPECT_EQ(flown["wingGunLvl"].get<int>(), 0);
    EXPECT_EQ(d["statics"]["Shop"]["stars"].get<int>(), 400) << "the hangar read the store again";

    // What the store holds, read again from its file.
    auto prefs = engine::Prefs::Open(dir / "data" / "prefs.db");
    // Decode needs the same addends that Encode was given: levels and stars each have their own
    // set, and they must not be swapped.
    const auto levels =
        mokiri::profile::Decode(prefs->GetString(mokiri::keys::kLevels), mokiri::profile::kLevelAddends).values;
    // An Upgrade's numeric value is its index in the level array, so reordering the enum would
    // change which stored level is read.
    for (mokiri::Upgrade u : {mokiri::Upgrade::Health, mokiri::Upgrade::Armor, mokiri::Upgrade::MainGun})
        EXPECT_EQ(levels[static_cast<std::size_t>(u)], 1) << static_cast<int>(u);
    EXPECT_EQ(levels[static_cast<std::size_t>(mokiri::Upgrade::WingGun)], 0);
    const auto stars = mokiri::profile::Decode(prefs->GetString(mokiri::keys::kStarsAndWeapons),
                                               mokiri::profile::kStarsAddends)
                           .values;
    EXPECT_EQ(stars[0], 1000 - 3 * 200);
    EXPECT_EQ(stars[1], 4321) << "the best score is untouched";
    // One entry per slot, each closed by '#', the last included; here the entries at index 1 and 2
    // are set.
    EXPECT_EQ(prefs->GetString(mokiri::keys::kUpgradesStatesInfo), "0#1#1#0#0#0#0#0#0#0#0#0#");
    EXPECT_EQ(prefs->GetInt("HighScore"), 5 * 400);
    EXPECT_EQ(prefs->GetInt("UpgradeLevel1"), 1);
}
