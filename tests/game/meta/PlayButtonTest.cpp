// The play button's checkpoint menu: the stage list by the best stage reached, the starts from
// stage 1 and from later stages with the star counter, and the bag of stage scenes.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/flight/MokiriPlane.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/level/StageBag.h"
#include "game/meta/PlayButton.h"
#include "game/meta/PopUpHandler.h"
#include "game/meta/StartSceneFromCheckpoint.h"
#include "tests/game/meta/MainMenuFixture.h"

using engine::GameObject;
using mokiri::LevelGenerator;
using mokiri::PlayButton;
using mokiri::Shop;
namespace keys = mokiri::keys;

namespace {

// The checkpoint menu of the main scene, with the best stage `maxStage` stored (0: nothing
// stored) and `stars` in the menu copy.
struct CheckpointMenu : metatest::MainMenuFixture {
    explicit CheckpointMenu(int maxStage, int stars = 0) {
        if (maxStage > 0) mokiri::profile::WriteBestStage(*prefs, maxStage);
        Shop::stars = stars;
        holder = Panel("Menus/CheckpointHolder");
        button = holder->GetComponent<PlayButton>();
        list = engine::FindObject("Checkpoints");
        Frames(1);
    }
    GameObject* Stage(int stage) const {
        for (std::size_t i = 0; i < list->ChildCount(); ++i)
            if (list->Child(i)->Name() == "Checkpoint" + std::to_string(stage)) return list->Child(i);
        return nullptr;
    }
    bool Unlocked(int stage) const {
        GameObject* b = Stage(stage);
        return b->GetComponent<engine::Button>()->IsInteractable() && !b->Child(2)->ActiveSelf() &&
               b->Child(1)->ActiveSelf();
    }
    std::string Price(int stage) const { return Stage(stage)->Child(1)->GetComponent<engine::Text>()->GetText(); }
    std::string Counter() const { return TextOf("StarsNumberCheckpointText"); }
    std::string CounterFrameState() const {
        return engine::FindPath("Canvas/CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder")
            ->GetComponent<engine::Animator>()
            ->CurrentStateName();
    }
    bool CurtainCloses() const {
        return curtain->Find("AnimationHolder")->GetComponent<engine::Animation>()->IsPlaying("LoadingArrival2New");
    }
    /// Each number the counter shows from now on, frame by frame, until it rests for `frames`.
    std::vector<std::string> CounterSteps(int frames) {
        std::vector<std::string> shown{Counter()};
        for (int i = 0; i < frames; ++i) {
            Frames(1);
            if (Counter() != shown.back()) shown.push_back(Counter());
        }
        return shown;
    }

    GameObject* holder = nullptr;
    PlayButton* button = nullptr;
    GameObject* list = nullptr;
};

}  // namespace

TEST(PlayButton, TheStageListOffersTheStagesReachedWithTheirPrices) {
    {
        CheckpointMenu f(0);  // a first run: the record is made at stage 1
        EXPECT_EQ(f.button->currentMaxStage, 1);
        EXPECT_EQ(f.prefs->GetInt(keys::kMaxStage), 1);
        EXPECT_EQ(mokiri::profile::ReadBestStage(*f.prefs), 1);
        EXPECT_TRUE(f.Stage(1)->GetComponent<engine::Button>()->IsInteractable());
        EXPECT_FALSE(f.Stage(2)->GetComponent<engine::Button>()->IsInteractable());
        EXPECT_TRUE(f.Stage(2)->Child(2)->ActiveSelf());
    }
    {
        CheckpointMenu f(3);
        EXPECT_TRUE(f.Unlocked(2));
        EXPECT_TRUE(f.Unlocked(3));
        EXPECT_FALSE(f.Unlocked(4));
        EXPECT_EQ(f.Price(2), "200");
        EXPECT_EQ(f.Price(3), "400");
        EXPECT_EQ(f.list->ChildCount(), 25u);
    }
    {
        CheckpointMenu f(28);
        for (int s = 2; s <= 25; ++s) EXPECT_TRUE(f.Unlocked(s)) << s;
        EXPECT_EQ(f.list->ChildCount(), 28u);
        const char* prices[] = {"5000", "5200", "5400"};
        for (int s = 26; s <= 28; ++s) {
            GameObject* b = f.Stage(s);
            ASSERT_NE(b, nullptr) << s;
            EXPECT_EQ(b->Child(0)->GetComponent<engine::Text>()->GetText(), "STAGE " + std::to_string(s));
            EXPECT_EQ(f.Price(s), prices[s - 26]);
            EXPECT_EQ(b->GetComponent<mokiri::StartSceneFromCheckpoint>()->startingStage, s);
            EXPECT_TRUE(f.Unlocked(s)) << s;
        }
    }
}

TEST(PlayButton, AnEditedBestStageOffersStageOneOnly) {
    metatest::MainMenuFixture f;
    f.prefs->SetInt(keys::kMaxStage, 10);
    f.prefs->SetInt(keys::kMaxStageGuard1, 10);  // not its guard value
    GameObject* holder = f.Panel("Menus/CheckpointHolder");
    f.Frames(1);
    EXPECT_EQ(holder->GetComponent<PlayButton>()->currentMaxStage, 1);
    EXPECT_FALSE(engine::FindObject("Checkpoint2")->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(f.prefs->GetInt(keys::kMaxStage), 10);  // a bad record is not rewritten by reading it
}

// The list opens on the newest reached stage wherever it lies, and the spawned buttons follow
// stage 25 a row each.
TEST(PlayButton, TheListShowsTheNewestReachedStageAndNoButtonsOverlap) {
    for (int maxStage : {3, 18, 25, 28}) {
        CheckpointMenu f(maxStage);
        f.button->PlayButtonPressed();
        f.Frames(30);  // the menu has arrived and the list scrolled
        GameObject* scroll = engine::FindObject("Scroll");
        const auto view = f.ui.ScreenCenter(*scroll);
        const auto newest = f.ui.ScreenCenter(*f.Stage(maxStage));
        const auto first = f.ui.ScreenCenter(*f.Stage(1));
        ASSERT_TRUE(view && newest && first) << maxStage;
        // The viewport in pixels: the canvas is 1920 units on a 960-pixel screen.
        const float viewHalf = scroll->GetComponent<engine::RectTransform>()->Size().y / 2 * 0.5f;
        const float buttonHalf = PlayButton::kRowStep / 2 * 0.5f;
        EXPECT_GE(newest->y - buttonHalf, view->y - viewHalf - 0.5f) << maxStage;
        EXPECT_LE(newest->y + buttonHalf, view->y + viewHalf + 0.5f) << maxStage;
        if (maxStage > 10) {
            EXPECT_GT(first->y, view->y + viewHalf) << maxStage;  // scrolled past stage 1
        }

        float above = 0;
        for (std::size_t i = 0; i < f.list->ChildCount(); ++i) {
            const auto centre = f.ui.ScreenCenter(*f.list->Child(i));
            ASSERT_TRUE(centre);
            if (i > 0) {
                EXPECT_NEAR(above - centre->y, PlayButton::kRowStep * 0.5f, 0.01f) << maxStage << " " << i;
            }
            above = centre->y;
        }
    }
}

TEST(PlayButton, StageOneStartsAFreshFlightBehindTheCurtainOnce) {
    CheckpointMenu f(3);
    f.prefs->SetInt(keys::kNumOfPlays, 4);
    f.Frames(1);
    f.button->numberOfPlays = 4;
    // What a flight that ended at stage 5 left behind.
    LevelGenerator::currentStage = 5;
    LevelGenerator::terrainsPassed = 7;
    LevelGenerator::checkpoint = false;
    LevelGenerator::currentBossTankLevel = 3;
    mokiri::MokiriPlane::score = 900;
    mokiri::MokiriPlane::numberOfKills = 30;
    mokiri::MoveBg::hasBridge = true;
    mokiri::PopUpHandler::gameStarted = true;

    f.Stage(1)->GetComponent<engine::Button>()->Click();
    f.button->StartLoadingScreenAnimation();  // a second press while the curtain closes
    EXPECT_EQ(f.prefs->GetInt(keys::kNumOfPlays), 5);
    EXPECT_EQ(f.prefs->GetString(keys::kQuitTime), f.device.LocalNowText());
    EXPECT_EQ(f.Cues("Play_DoorClosing"), 1);
    EXPECT_TRUE(f.CurtainCloses());
    EXPECT_FALSE(f.Stage(2)->GetComponent<engine::Button>()->IsInteractable());
    EXPECT_EQ(LevelGenerator::currentStage, 1);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 1);
    EXPECT_EQ(mokiri::MokiriPlane::score, 0);
    EXPECT_EQ(mokiri::MokiriPlane::numberOfKills, 0);
    EXPECT_FALSE(mokiri::MoveBg::hasBridge);
    EXPECT_FALSE(mokiri::PopUpHandler::gameStarted);

    f.Frames(110);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "MainScene");
    f.Frames(15);  // 2 s after the press
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Woods");
}

// The stars are saved as soon as the start is paid, then the counter shows them falling:
// 1000, 960 ... 600 in ten steps 0.07 s apart.
TEST(PlayButton, APaidStartSavesTheStarsThenCountsThemDownAndDrawsAStageScene) {
    CheckpointMenu f(3, 1000);
    f.prefs->SetInt(keys::kNumOfPlays, 2);
    f.Frames(1);
    f.button->PlayButtonPressed();
    std::vector<std::string> steps{f.Counter()};
    f.Stage(3)->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Shop::stars, 600);
    EXPECT_EQ(f.Stored()[0], 600);  // before the count shows it: an end of the program now loses nothing
    EXPECT_EQ(f.prefs->GetInt(keys::kNumOfPlays), 3);
    EXPECT_EQ(LevelGenerator::currentStage, 3);
    EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, 2);
    EXPECT_EQ(LevelGenerator::currentBossShipLevel, 2);
    EXPECT_EQ(LevelGenerator::currentBossTankLevel, 1);
    EXPECT_FALSE(f.CurtainCloses());

    const int pressed = static_cast<int>(engine::Time::FrameCount());
    for (const std::string& shown : f.CounterSteps(50)) steps.push_back(shown);
    const std::vector<std::string> expected = {"1000", "960", "920", "880", "840", "800",
                                               "760",  "720", "680", "640", "600"};
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(f.CurtainCloses());
    EXPECT_EQ(f.Stored()[0], 600);
    EXPECT_EQ(f.prefs->GetString(keys::kQuitTime), f.device.LocalNowText());
    ASSERT_EQ(PlayButton::levels.size(), 5u);  // one drawn from 2..7
    for (int p : PlayButton::levels) EXPECT_GE(p, 2);

    while (engine::SceneManager::ActiveSceneName() == "MainScene" && engine::Time::FrameCount() < pressed + 300)
        f.Frames(1);
    // About 2.7 s after the press: ten waits of 0.07 s (each ends on a frame) and the curtain's 2 s.
    const int loadedAfter = static_cast<int>(engine::Time::FrameCount()) - pressed;
    EXPECT_GE(loadedAfter, 162);
    EXPECT_LE(loadedAfter, 172);
    const int index = engine::SceneManager::ActiveSceneIndex();
    EXPECT_TRUE(index >= 2 && index <= 7) << index;
    EXPECT_EQ(std::count(PlayButton::levels.begin(), PlayButton::levels.end(), index), 0);
}

TEST(PlayButton, TooFewStarsOnlyShakeTheCounterAndAFreeStartEndsTheCountAtOnce) {
    {
        CheckpointMenu f(3, 399);
        f.Stage(3)->GetComponent<engine::Button>()->Click();
        f.Frames(1);
        EXPECT_EQ(f.CounterFrameState(), "HangarNoStars");
        EXPECT_EQ(Shop::stars, 399);
        EXPECT_FALSE(f.prefs->HasKey(keys::kNumOfPlays));
        EXPECT_FALSE(f.prefs->HasKey(keys::kStarsAndWeapons));
        EXPECT_TRUE(f.Stage(3)->GetComponent<engine::Button>()->IsInteractable());
        f.Frames(60);
        EXPECT_EQ(f.CounterFrameState(), "Idle");
    }
    // Stage 1 through the paid path costs nothing: the count ends at once and the curtain closes.
    CheckpointMenu f(1, 50);
    f.button->ContinueFromStage(1);
    EXPECT_TRUE(f.CurtainCloses());
    EXPECT_EQ(Shop::stars, 50);
    EXPECT_EQ(f.Counter(), "50");
    EXPECT_EQ(PlayButton::levels.size(), 5u);
}

TEST(PlayButton, TheBagOfStageScenesStartsWithoutStageOneAndRefillsWithoutTheSceneLoaded) {
    metatest::MetaFixture f("MainScene");
    int minimal = 0;
    mokiri::StageBag bag{PlayButton::levels, PlayButton::levelsMade, minimal};
    std::set<int> drawn;
    for (int i = 0; i < 6; ++i) drawn.insert(bag.Draw(8));
    EXPECT_EQ(drawn, (std::set<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(minimal, 2);
    EXPECT_TRUE(PlayButton::levels.empty());
    for (int i = 0; i < 6; ++i) EXPECT_NE(bag.Draw(4), 4);  // refilled with 1-7 less the scene loaded
    EXPECT_EQ(minimal, 1);
    EXPECT_TRUE(PlayButton::levels.empty());
}
