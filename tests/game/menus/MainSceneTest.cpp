// The shipped main scene holds what its code looks for by name, wired to it.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/meta/Menu.h"
#include "game/meta/MenuManager.h"
#include "game/meta/PlaneControlSettings.h"
#include "tests/game/menus/MetaFixture.h"

TEST(MainScene, StartsOnItsMainMenuWithTheTitleArrivingAndTheSwitchesShowingTheStoredSounds) {
    metatest::MetaFixture f("Boot");
    // Set before the main scene is loaded, so that the switches find the stored value when they
    // start.
    mokiri::SoundManager::musicOn = 0;
    engine::SceneManager::LoadScene("MainScene");
    // The load and the first start of the scene's components need frames to run; the checks below
    // read their results.
    f.Frames(3);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");

    mokiri::MenuManager* manager = mokiri::MenuManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->gameObject().Name(), "Canvas");
    ASSERT_NE(manager->CurrentMenu.Get(), nullptr);
    EXPECT_EQ(manager->CurrentMenu->gameObject().Name(), "MainMenu");
    EXPECT_TRUE(manager->CurrentMenu->IsOpen());
    EXPECT_FALSE(engine::FindPath("Canvas/MainMenu/BestScore")->ActiveSelf());  // a fresh profile

    engine::GameObject* holder = engine::FindObject("MokiriCommanderLogoHolder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->Child(0)->GetComponent<engine::Animator>()->CurrentStateName(), "MokiriCommanderLogoArriving");

    for (const char* name : {"SoundOnOff", "MusicOnOff"}) {
        engine::GameObject* toggle = engine::FindObject(name);
        ASSERT_NE(toggle, nullptr) << name;
        // Child 0 of a switch is what shows when its sound is off. Music was stored as 0, so its
        // child is active, while the sound switch must keep its own hidden.
        EXPECT_EQ(toggle->Child(0)->ActiveSelf(), std::string_view(name) == "MusicOnOff") << name;
    }
    for (const char* name : {"ButtonFingerControl", "ButtonParallelControl"})
        EXPECT_NE(engine::FindObject(name)->GetComponent<engine::Image>(), nullptr) << name;
    EXPECT_NE(engine::FindPath("LoadingHolder/AnimationHolder"), nullptr);

    // The play button opens the checkpoint menu, whose stage 1 closes the curtain and leaves for
    // the first stage.
    engine::FindObject("PlayButton")->GetComponent<engine::Button>()->Click();
    // Gives the checkpoint panel time to fade in completely; at 60 frames a second this is half a
    // second.
    f.Frames(30);
    EXPECT_EQ(engine::FindPath("Canvas/CheckpointHolder/AnimationHolder")->GetComponent<engine::CanvasGroup>()->alpha,
              1);
    engine::FindObject("Checkpoint1")->GetComponent<engine::Button>()->Click();
    // Has to outlast both the closing curtain and the scene change that follows it, a little over
    // two seconds at 60 frames a second. With fewer frames the active scene could still be the
    // main one.
    f.Frames(130);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Woods");
}
