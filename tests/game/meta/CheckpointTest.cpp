// The spawned stage buttons (stage 26 on): their price, the paid count and the shared bag.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/PlayButton.h"
#include "game/meta/StartSceneFromCheckpoint.h"
#include "tests/game/meta/MainMenuFixture.h"

using engine::GameObject;
using mokiri::LevelGenerator;
using mokiri::PlayButton;
using mokiri::Shop;
using mokiri::StartSceneFromCheckpoint;
namespace keys = mokiri::keys;

namespace {

// Opens the checkpoint menu with stage 30 as the best stage, so that buttons beyond the 25 listed
// ones are spawned, and starts flights from them. A press either is refused, leaving stars and
// preferences as they were, or pays at once and then counts the shown stars down before the
// curtain closes and a stage scene loads. The tests read the static shop and level state right
// after the press and step frames only for what is animated. The scene is drawn from the bag that
// the play button holds in static members.
struct LateStages : metatest::MainMenuFixture {
    // The best stage and the stars must be in place before the panel is spawned, since its first
    // frame builds the buttons from the stored stage.
    explicit LateStages(int stars) {
        mokiri::profile::WriteBestStage(*prefs, 30);
        Shop::stars = stars;
        Panel("Menus/CheckpointHolder");
        Frames(1);
    }
    // Null when the menu did not spawn that stage; Press does not check for it, so the stage has
    // to exist.
    StartSceneFromCheckpoint* Stage(int stage) {
        GameObject* b = engine::FindObject("Checkpoint" + std::to_string(stage));
        return b ? b->GetComponent<StartSceneFromCheckpoint>() : nullptr;
    }
    void Press(int stage) { Stage(stage)->gameObject().GetComponent<engine::Button>()->Click(); }
    std::string FrameState() const {
        // The full path is needed because several objects are called AnimationHolder.
        return engine::FindPath("Canvas/CheckpointHolder/AnimationHolder/StarsCheckpoint/AnimationHolder")
            ->GetComponent<engine::Animator>()
            ->CurrentStateName();
    }
};

}  // namespace

TEST(StartSceneFromCheckpoint, TheStarsMustReachThePriceOfTheStage) {
    // One star short of stage 30. Prices rise by 200 a stage from 5000 at stage 26, so stage 30
    // costs 5000 + 4 * 200 = 5800.
    LateStages f(5799);
    ASSERT_NE(f.Stage(30), nullptr);
    f.Press(30);  // 5800
    f.Frames(1);
    EXPECT_EQ(f.FrameState(), "HangarNoStars");
    EXPECT_EQ(Shop::stars, 5799);
    // A refused press must not count as a play or write the profile.
    EXPECT_FALSE(f.prefs->HasKey(keys::kNumOfPlays));
    EXPECT_FALSE(f.prefs->HasKey(keys::kStarsAndWeapons));
    EXPECT_TRUE(f.Logged("startPrice 5800"));
    EXPECT_TRUE(f.Stage(30)->gameObject().GetComponent<engine::Button>()->IsInteractable());

    // The refusal left the buttons usable, so the same menu can still sell a cheaper stage: 5799 -
    // 5000 = 799.
    f.Press(26);  // 5000
    EXPECT_EQ(Shop::stars, 799);
    EXPECT_EQ(f.Stored()[0], 799);
    EXPECT_EQ(f.prefs->GetInt(keys::kNumOfPlays), 1);
}

TEST(StartSceneFromCheckpoint, APaidStartCountsTenthsOfThePriceAndLoadsTheDrawnSceneAfterTheCurtain) {
    LateStages f(6000);
    // A start from the play button's own list took a scene from the bag before.
    PlayButton::levels = {3, 5, 6};
    // Marks the bag as already filled, so the draw takes one of the three scenes above and does
    // not fill it anew.
    PlayButton::levelsMade = true;
    const int pressed = static_cast<int>(engine::Time::FrameCount());
    std::vector<std::string> shown{f.TextOf("StarsNumberCheckpointText")};
    f.Press(30);
    // 6000 - 5800, saved before a single frame of the countdown has run.
    EXPECT_EQ(f.Stored()[0], 200);
    EXPECT_EQ(LevelGenerator::currentStage, 30);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    for (int level : {LevelGenerator::currentBossPlaneLevel, LevelGenerator::currentBossShipLevel,
                      LevelGenerator::currentBossTankLevel})
        EXPECT_EQ(level, 3);
    // The other buttons are locked too, so no second start can be paid during the countdown.
    EXPECT_FALSE(f.Stage(26)->gameObject().GetComponent<engine::Button>()->IsInteractable());

    // Read before any frame: the first tenth is already taken off in the press.
    shown.push_back(f.TextOf("StarsNumberCheckpointText"));
    for (int i = 0; i < 50; ++i) {
        f.Frames(1);
        if (f.TextOf("StarsNumberCheckpointText") != shown.back())
            shown.push_back(f.TextOf("StarsNumberCheckpointText"));
    }
    // The starting 6000 and ten steps of 580. It is an assertion because the entries are indexed
    // next.
    ASSERT_EQ(shown.size(), 11u);
    EXPECT_EQ(shown[1], "5420");  // 6000 - 580
    EXPECT_EQ(shown.back(), "200");
    EXPECT_EQ(PlayButton::levels.size(), 2u);  // the same bag

    // The limit of 300 frames ends the loop if the scene never loads.
    while (engine::SceneManager::ActiveSceneName() == "MainScene" && engine::Time::FrameCount() < pressed + 300)
        f.Frames(1);
    const int loadedAfter = static_cast<int>(engine::Time::FrameCount()) - pressed;  // about 2.7 s
    // 2.7 s are 162 frames at 60 a second; the ten extra frames allow for waits that end on whole
    // frames.
    EXPECT_GE(loadedAfter, 162);
    EXPECT_LE(loadedAfter, 172);
    const int index = engine::SceneManager::ActiveSceneIndex();
    EXPECT_TRUE(index == 3 || index == 5 || index == 6) << index;
}

// The spawned buttons give every boss one level by the stage; the listed ones follow their table.
TEST(StartSceneFromCheckpoint, BossLevelsFollowTheStartingStage) {
    // Levels are in the order plane, ship, tank. The listed buttons raise one boss per stage,
    // while the spawned ones raise all three together: 1 for stages 1 to 3, 2 for 4 to 6, and 3
    // from 7 on.
    const struct {
        int stage;
        mokiri::BossLevels listed, spawned;
    } cases[] = {
        {1, {1, 1, 1}, {1, 1, 1}}, {2, {2, 1, 1}, {1, 1, 1}}, {3, {2, 2, 1}, {1, 1, 1}}, {4, {2, 2, 2}, {2, 2, 2}},
        {5, {3, 2, 2}, {2, 2, 2}}, {6, {3, 3, 2}, {2, 2, 2}}, {7, {3, 3, 3}, {3, 3, 3}}, {26, {3, 3, 3}, {3, 3, 3}},
    };
    for (const auto& c : cases) {
        for (bool spawned : {false, true}) {
            metatest::MainMenuFixture f;
            Shop::stars = 10000;
            // Any best stage from 26 up would do; it makes the menu spawn the Checkpoint26 button
            // used below.
            mokiri::profile::WriteBestStage(*f.prefs, 28);
            f.Panel("Menus/CheckpointHolder");
            f.Frames(1);
            if (spawned) {
                auto* start = engine::FindObject("Checkpoint26")->GetComponent<StartSceneFromCheckpoint>();
                // Overwriting the stage lets one spawned button stand in for stages that otherwise
                // have only listed buttons.
                start->startingStage = c.stage;
                start->ContinueFromStage();
            } else {
                engine::FindObject("CheckpointHolder")->GetComponent<PlayButton>()->ContinueFromStage(c.stage);
            }
            const mokiri::BossLevels& want = spawned ? c.spawned : c.listed;
            EXPECT_EQ(LevelGenerator::currentStage, c.stage);
            EXPECT_EQ(LevelGenerator::currentBossPlaneLevel, want.plane) << c.stage << " spawned " << spawned;
            EXPECT_EQ(LevelGenerator::currentBossShipLevel, want.ship) << c.stage << " spawned " << spawned;
            EXPECT_EQ(LevelGenerator::currentBossTankLevel, want.tank) << c.stage << " spawned " << spawned;
        }
    }
}
