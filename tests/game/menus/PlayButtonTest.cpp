// The play button's start of a flight from stage 1.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PrefKeys.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/meta/PlayButton.h"
#include "game/meta/PopUpHandler.h"
#include "tests/game/menus/MetaFixture.h"

using mokiri::LevelGenerator;

// Presses the play button twice over the leftovers of an ended flight and checks that one fresh
// start results. The press itself resets the static flight state and stores the play count and the
// leave time, so those checks need no frame. The scene changes only later, once the curtain has
// had its time.
TEST(PlayButton, StartsAFreshFlightFromStageOneBehindTheCurtainOnce) {
    metatest::MetaFixture f("MainScene");
    f.prefs->SetInt(mokiri::keys::kNumOfPlays, 4);
    auto* button = f.Add("PlayButton")->AddComponent<mokiri::PlayButton>();
    f.Frames(1);
    // What a flight that ended at stage 5 left behind.
    LevelGenerator::currentStage = 5;
    // Each leftover differs from its fresh value, so a reset that is skipped shows up below.
    LevelGenerator::terrainsPassed = 7;
    LevelGenerator::checkpoint = false;
    LevelGenerator::currentBossTankLevel = 3;
    mokiri::MokiriPlane::score = 900;
    mokiri::MokiriPlane::numberOfKills = 30;
    mokiri::MoveBg::hasBridge = true;
    mokiri::PopUpHandler::gameStarted = true;

    button->StartLoadingScreenAnimation();
    button->StartLoadingScreenAnimation();  // a second press while the curtain closes
    // Two presses raise 4 to 5 and not to 6: the second one is ignored.
    EXPECT_EQ(f.prefs->GetInt(mokiri::keys::kNumOfPlays), 5);
    EXPECT_EQ(f.prefs->GetString(mokiri::keys::kQuitTime), f.device.LocalNowText());
    EXPECT_EQ(f.Cues("Play_DoorClosing"), 1);
    EXPECT_EQ(LevelGenerator::currentStage, 1);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 1);
    EXPECT_EQ(mokiri::MokiriPlane::score, 0);
    EXPECT_EQ(mokiri::MokiriPlane::numberOfKills, 0);
    EXPECT_FALSE(mokiri::MoveBg::hasBridge);
    EXPECT_FALSE(mokiri::PopUpHandler::gameStarted);

    // At 60 frames a second the 2 s are 120 frames, so the checks at 110 and 125 frames lie on
    // either side of the change.
    f.Frames(110);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");
    f.Frames(15);  // 2 s after the press
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Woods");
}
