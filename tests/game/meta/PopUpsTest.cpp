// The popups of a flight on the stage scenes' own popup canvas and pause menu: the popup state
// the back key walks through, slow time and its weapons, the continue offer, game over, and the
// ways the flight goes on after each.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/meta/MenuManager.h"

namespace {

using engine::GameObject;
using engine::Time;
using flighttest::FlightFixture;
using mokiri::LevelGenerator;
using mokiri::MokiriPlane;
using mokiri::PlaneManager;
using mokiri::PopUpHandler;
using mokiri::SpecialWeapon;
using mokiri::Upgrade;

using Levels = std::array<int, mokiri::profile::kLevelFields>;

// Each test builds a whole stage scene, moves it with touches, the back key or direct popup calls,
// steps frames, and then reads the outcome. The outcome sits mostly in statics:
// PopUpHandler::popupType, the time scale and the counters of MokiriPlane and LevelGenerator. The
// popup states met here are 0 for flight in normal time, 1 slow time, 2 pause, 3 continue offer, 4
// game over and 5 the confirmation, which is also the state at program start. The struct is built
// by hand inside plain TEST bodies, so a loop can give every case its own scene.
struct PopUps : FlightFixture {
    /// A flight started from the menu, with a stored profile of these upgrade levels.
    explicit PopUps(const Levels& levels = {}) : FlightFixture(false) {
        // Must be set before Build: with a checkpoint the built flight waits for the first touch,
        // while a later stage without one starts by itself after 1.5 s.
        LevelGenerator::checkpoint = true;
        // With the default argument all levels are zero, so no special weapon is owned. The
        // profile goes into the prefs before Build so that the scene can find it when it starts.
        prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
        Build(true);
    }

    // Hides the fixture's method of the same name, so the inner call has to be qualified or it
    // would call itself without end. The frame lets the scene handle the key before a test reads
    // the state.
    void Back() {
        FlightFixture::Back();
        Frames(1);
    }
    // Letting go of the screen is what takes a running flight into slow time. The finger is held
    // for two frames first, so that the flight has seen a press before the release.
    void Lift() {
        Down(At(0.5f, 0.7f));
        Frames(2);
        Up(At(0.5f, 0.7f));
        Frames(1);
    }
    /// The first touch of the flight, as the start circle gives it.
    void Start() {
        // A freshly built scene stands in state 5, from which the back key leads to the pause, so
        // tests of a running flight call this first.
        popups->StartRoutine("Resume");
        Fly();
    }
    // An unset menu reference counts as closed instead of being dereferenced.
    bool Open(const engine::Ref<mokiri::Menu>& menu) const { return menu && menu->IsOpen(); }
    /// An object of the popups' canvas, shown or hidden.
    GameObject* Named(std::string_view name) const { return canvas->FindDeep(name); }
    // Searches below the holder's first child, not the holder itself. The result is null when the
    // holder, its child or the part is absent, and callers dereference it at once, so the names
    // must match the scene.
    GameObject* Part(std::string_view holder, std::string_view part) const {
        GameObject* h = Named(holder);
        return h && h->Child(0) ? h->Child(0)->Find(part) : nullptr;
    }
    // The tint tells whether a weapon can be fired: buttonUseActiveColor with at least one unit,
    // white with none.
    engine::Color UseTint(std::string_view holder) const {
        return Part(holder, "ButtonUse")->GetComponent<engine::Image>()->color;
    }
    std::string Text(std::string_view name) const { return Named(name)->GetComponent<engine::Text>()->GetText(); }
};

// Compares exactly, without tolerance, so it suits colours that are set outright and not ones read
// in the middle of a fade.
bool SameColor(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

TEST(PopUps, TheBackKeyWalksThePopupStatesFromEachOne) {
    struct Case {
        const char* name;
        std::function<void(PopUps&)> into;
        int popupType;  // after the back key
        float timeScale;
    };
    // Each row brings a running flight into one state, and the two numbers are what a single back
    // key must leave. The continue offer, for example, goes from state 3 to 4 and time runs at 1
    // again.
    const Case cases[] = {
        {"playing: pause", [](PopUps&) {}, 2, 0.0f},
        {"lifted finger: pause", [](PopUps& f) { f.Lift(); }, 2, 0.0f},
        {"pause: back into slow time", [](PopUps& f) { f.popups->ShowPauseScreen(); }, 1, PlaneManager::kSlowTimeScale},
        {"slow time after a pause: pause again",
         [](PopUps& f) {
             // Resuming from the pause lands in slow time, not in normal flight, so the next back
             // key pauses again.
             f.popups->ShowPauseScreen();
             f.popups->ResumeGameFromPause();
         },
         2, 0.0f},
        {"confirmation: back into the pause",
         [](PopUps& f) {
             // The confirmation lies over the pause, so the back key peels off one layer and time
             // stays at 0.
             f.popups->ShowPauseScreen();
             f.popups->OpenConfirmationMessagePopup();
         },
         2, 0.0f},
        {"continue offer: game over", [](PopUps& f) { f.popups->ShowKeepPlayingScreen(); }, 4, 1.0f},
        {"slow time kept while the guns warm up: nothing", [](PopUps& f) { f.plane->dontSlowTime = 1; }, 0, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new flight for each row, since popup state and time scale are static and would
        // otherwise carry over from the row before.
        PopUps f;
        f.Start();
        c.into(f);
        f.Frames(1);
        f.Back();
        EXPECT_EQ(PopUpHandler::popupType, c.popupType);
        EXPECT_FLOAT_EQ(Time::TimeScale(), c.timeScale);
    }
}

TEST(PopUps, PauseOpensTheMenuAndLeavingItLetsAPressFlyOnInNormalTime) {
    PopUps f;
    f.Start();
    f.Back();
    EXPECT_TRUE(f.Open(f.popups->pauseMenu));
    EXPECT_TRUE(f.plane->menuIsActive);
    f.Back();  // out, into slow time
    EXPECT_FALSE(f.Open(f.popups->pauseMenu));
    EXPECT_TRUE(f.Open(f.popups->slowTimeMenu));
    // A held press brings normal time back and steers again.
    f.Down(FlightFixture::At(0.5f, 0.7f));
    // The finger stays down through these frames and the move below; a release would drop the
    // flight back into slow time.
    f.Frames(10);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    // The finger then goes from 0.5 to 0.8 across the screen, and the plane has to follow by more
    // than one unit to the right.
    const float x = f.plane->gameObject().Position().x;
    f.Move(FlightFixture::At(0.8f, 0.7f));
    f.Frames(20);
    EXPECT_GT(f.plane->gameObject().Position().x, x + 1);
    EXPECT_EQ(PopUpHandler::popupType, 0);
}

TEST(PopUps, TheHudButtonPausesAndUnpausesIntoTheTimeItLeft) {
    for (const bool inSlowTime : {false, true}) {
        SCOPED_TRACE(inSlowTime ? "in slow time" : "in normal time");
        PopUps f;
        f.Start();
        if (inSlowTime) {
            f.Lift();
            f.Frames(30);  // the slow-time screen has faded in
        }
        // Taken after the slow-time screen has settled, so the same check serves both rounds: the
        // second press must bring back exactly this value.
        const float before = Time::TimeScale();
        f.hud->PauseGame();
        f.Frames(30);
        EXPECT_FLOAT_EQ(Time::TimeScale(), 0.0f);
        EXPECT_FALSE(f.plane->gameActive);
        EXPECT_TRUE(f.Open(f.popups->pauseMenu));
        EXPECT_FALSE(f.Open(f.popups->slowTimeMenu)) << "nothing of slow time over the pause";
        // The same call toggles. Unlike the back key, which leaves the pause into slow time, it
        // returns a flight paused in normal time to normal time.
        f.hud->PauseGame();
        f.Frames(1);
        EXPECT_FLOAT_EQ(Time::TimeScale(), before);
        EXPECT_TRUE(f.plane->gameActive);
        EXPECT_FALSE(f.Open(f.popups->pauseMenu));
        EXPECT_EQ(f.Open(f.popups->slowTimeMenu), inSlowTime);
    }
}

TEST(PopUps, NoBackKeyOnceTheBossIsDestroyed) {
    PopUps f;
    f.Start();
    // With this flag set the back key is ignored, so the state stays 0 and time keeps running.
    f.popups->bossDestroyed = true;
    f.Back();
    EXPECT_EQ(PopUpHandler::popupType, 0);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
}

TEST(PopUps, SuspendingPausesOnlyALiveFlight) {
    struct Case {
        const char* name;
        std::function<void(PopUps&)> into;
        bool pauses;
    };
    // The last three rows are flights that are over or being left, where a pause popup must not
    // come up.
    const Case cases[] = {
        {"playing", [](PopUps&) {}, true},
        {"in slow time", [](PopUps& f) { f.Lift(); }, true},
        {"stage cleared", [](PopUps&) { LevelGenerator::Instance()->stageCleared = true; }, false},
        {"plane destroyed", [](PopUps&) { MokiriPlane::health = 0; }, false},
        {"progress quit set", [](PopUps& f) { f.popups->ProgresQuitChange(true); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PopUps f;
        f.Start();
        c.into(f);
        f.engine.NotifyPause(true);
        f.Frames(1);
        // Comparing the two truth values checks both directions: a live flight must reach state 2
        // with time at 0, and the others must reach neither.
        EXPECT_EQ(PopUpHandler::popupType == 2, c.pauses);
        EXPECT_EQ(Time::TimeScale() == 0, c.pauses);
    }
}

TEST(PopUps, TheContinuePriceGrowsWithStageAndTerrain) {
    struct Case {
        int stage, terrains, price;
    };
    // In stage 1 the price is 50 before any terrain and 300 after ten. The two counters are
    // statics read by the calculation, so no started flight is needed.
    for (const Case c : {Case{1, 0, 50}, Case{1, 10, 300}, Case{2, 20, 1100}, Case{7, 33, 4793}}) {
        PopUps f;
        LevelGenerator::currentStage = c.stage;
        LevelGenerator::terrainsPassed = c.terrains;
        EXPECT_EQ(f.popups->CalculateStarsForKeepPlaying(), c.price) << c.stage << "/" << c.terrains;
    }
}

TEST(PopUps, ContinuingForStarsRevivesOnlyWhenThePlayerCanPay) {
    PopUps f;
    f.Start();
    // One star short of the 50 that a continue costs in stage 1 with no terrain passed.
    MokiriPlane::stars = 49;
    // Far more damage than the plane has health, so one hit destroys it. The offer is open as soon
    // as the call returns, without a frame between.
    f.mokiriPlane->TakeDamage(100000);
    EXPECT_EQ(PopUpHandler::popupType, 3);
    EXPECT_TRUE(f.Open(f.popups->keepPlayingMenu));
    EXPECT_EQ(f.Text("StarsNumberTextKeepPlaying"), "50");
    EXPECT_EQ(f.Text("CurrentStarsTextKeep"), "49");
    f.popups->Ressurect();
    EXPECT_EQ(MokiriPlane::stars, 49);
    EXPECT_EQ(PopUpHandler::popupType, 3) << "the offer stays open";
    // Exactly the price is enough, and paying it leaves 0 stars, full health and normal flight.
    MokiriPlane::stars = 50;
    f.popups->Ressurect();
    EXPECT_EQ(MokiriPlane::stars, 0);
    EXPECT_EQ(MokiriPlane::health, MokiriPlane::healthStart);
    EXPECT_EQ(PopUpHandler::popupType, 0);
    // No video is loaded on this machine: the offer shows no video button.
    EXPECT_FALSE(
        f.canvas->Find("KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/WatchVideoButton")->ActiveSelf());
}

TEST(PopUps, GameOverStampsANewBestAlsoOnATieAndSavesTheProfile) {
    struct Case {
        int best, score;
        bool newBest;
    };
    // The tie at 500 and the 0 against 0 both count as a new best; only a lower score, 500 against
    // 900, does not.
    for (const Case c : {Case{0, 0, true}, Case{500, 500, true}, Case{500, 900, true}, Case{900, 500, false}}) {
        SCOPED_TRACE(std::to_string(c.best) + " vs " + std::to_string(c.score));
        PopUps f;
        f.Start();
        // Both scores have to be set before the screen opens, because opening it compares them and
        // raises the stored best.
        MokiriPlane::highScore = c.best;
        MokiriPlane::score = c.score;
        f.popups->ShowGameOverScreen();
        EXPECT_EQ(PopUpHandler::popupType, 4);
        EXPECT_TRUE(f.Open(f.popups->gameOverMenu));
        EXPECT_EQ(f.Text("GameOverScoreText"), std::to_string(c.score));
        EXPECT_EQ(f.Named("HighScoreStamp")->ActiveSelf(), c.newBest);
        EXPECT_EQ(MokiriPlane::highScore, std::max(c.best, c.score));
        EXPECT_TRUE(f.prefs->HasKey(std::string(mokiri::keys::kStarsAndWeapons)));
        auto* best = f.Named("HighScoreHolder")->Find("AnimationHolder")->GetComponent<engine::Animation>();
        EXPECT_EQ(best->IsPlaying(), c.newBest);
    }
}

TEST(PopUps, ASecondDestructionGoesStraightToGameOver) {
    PopUps f;
    f.Start();
    f.mokiriPlane->TakeDamage(100000);
    // Enough for the first continue at 50 and for another one, so the missing second offer is not
    // due to a lack of stars.
    MokiriPlane::stars = 1000;
    f.popups->Ressurect();
    f.Frames(60 * 5);
    f.mokiriPlane->TakeDamage(100000);
    EXPECT_EQ(PopUpHandler::popupType, 4);
}

// ---------------------------------------------------------------- the slow-time weapons

Levels TeslaAndBomb() {
    // All levels start at zero, and a level above zero makes the weapon owned. Laser and blades
    // stay at zero, so their holders must be hidden.
    Levels levels{};
    levels[static_cast<std::size_t>(Upgrade::Tesla)] = 1;
    levels[static_cast<std::size_t>(Upgrade::Bomb)] = 2;
    return levels;
}

struct SlowTimeWeapons : PopUps {
    SlowTimeWeapons() : PopUps(TeslaAndBomb()) {}
};

TEST(PopUps, BuyingWithExactlyThePriceLeavesNoStarsAndGreysTheBuyButtons) {
    SlowTimeWeapons f;
    f.Start();
    MokiriPlane::stars = MokiriPlane::weaponPrice[SpecialWeapon::Tesla];
    f.Lift();
    const std::string green = f.popups->GreenButton->Sprite();
    const std::string gray = f.popups->GrayButton->Sprite();
    // If both sprites had the same name, the checks of the button colours below would prove
    // nothing.
    ASSERT_NE(green, gray);
    EXPECT_EQ(f.Part("PowerUpTeslaHolder", "ButtonBuy")->GetComponent<engine::Image>()->Sprite(), green);
    f.popups->BuyTesla();
    EXPECT_EQ(MokiriPlane::stars, 0);
    EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Tesla], 1);
    EXPECT_EQ(f.Text("TeslaNumberText"), "1");
    EXPECT_EQ(f.Text("StarsNumberTextInSlowScreen"), "0");
    // Only a tesla was bought, yet the bomb's button turns grey too, since both are paid from the
    // same stars, now 0.
    for (const char* holder : {"PowerUpTeslaHolder", "PowerUpBombHolder"})
        EXPECT_EQ(f.Part(holder, "ButtonBuy")->GetComponent<engine::Image>()->Sprite(), gray) << holder;
    // Not enough for a second one: nothing changes.
    f.popups->BuyTesla();
    EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Tesla], 1);
}

TEST(PopUps, OnlyOwnedWeaponsShowAndABoughtUnitCanBeFiredAtOnce) {
    SlowTimeWeapons f;
    f.Start();
    // Plenty for both bombs, so the stars never limit what this test buys.
    MokiriPlane::stars = 10000;
    f.Lift();
    EXPECT_TRUE(f.Named("PowerUpTeslaHolder")->ActiveSelf());
    EXPECT_TRUE(f.Named("PowerUpBombHolder")->ActiveSelf());
    EXPECT_FALSE(f.Named("PowerUpLaserHolder")->ActiveSelf());
    EXPECT_FALSE(f.Named("PowerUpBladesHolder")->ActiveSelf());
    auto* icon = f.Part("PowerUpBombHolder", "PowerUpIcon")->GetComponent<engine::Button>();
    EXPECT_FALSE(icon->IsInteractable());
    EXPECT_TRUE(SameColor(f.UseTint("PowerUpBombHolder"), engine::Color::White()));

    f.popups->BuyBomb();
    EXPECT_TRUE(SameColor(f.UseTint("PowerUpBombHolder"), f.popups->buttonUseActiveColor)) << "the first unit";
    EXPECT_TRUE(icon->IsInteractable()) << "usable without opening the screen again";
    f.popups->BuyBomb();
    EXPECT_TRUE(SameColor(f.UseTint("PowerUpBombHolder"), f.popups->buttonUseActiveColor));

    // Two units were bought, so firing one leaves one, and the button keeps its active tint.
    icon->Click();
    EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Bomb], 1);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f) << "firing goes back to normal time";
    EXPECT_EQ(PopUpHandler::popupType, 0);
    EXPECT_TRUE(SameColor(f.UseTint("PowerUpBombHolder"), f.popups->buttonUseActiveColor));
    f.Frames(90);
    // Firing has returned the flight to normal time, so slow time must be entered again before the
    // next use.
    f.Lift();
    f.popups->UseBomb();
    EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Bomb], 0);
    EXPECT_TRUE(SameColor(f.UseTint("PowerUpBombHolder"), engine::Color::White())) << "the last unit";
    f.Frames(90);
    f.Lift();
    f.popups->UseBomb();  // none left: nothing fires
    // Time still slow is the proof that no bomb went off, because firing would have set it to 1.
    EXPECT_FLOAT_EQ(Time::TimeScale(), PlaneManager::kSlowTimeScale);
}

TEST(PopUps, WithoutAnyWeaponTheStarCounterHides) {
    PopUps f;
    f.Start();
    f.Lift();
    EXPECT_FALSE(f.Named("StarsCounterHolder")->ActiveSelf());
}

// ---------------------------------------------------------------- starting and leaving a flight

TEST(PopUps, TheStartCircleStartsARunningFlightWhateverWasOpen) {
    // Start() is left out on purpose, since the touch on the circle has to do that work itself.
    PopUps f;
    EXPECT_EQ(PopUpHandler::popupType, 5);
    f.Back();  // from program start: out of the confirmation into the pause
    EXPECT_EQ(PopUpHandler::popupType, 2);
    f.popups->ShowPauseScreen();
    ASSERT_FLOAT_EQ(Time::TimeScale(), 0.0f);
    // The player touches the start circle.
    const engine::Vec3 circle = engine::FindObject("StartCircleHolder")->Position();
    // The circle is placed in the world of the GUI camera, while touches come in screen
    // coordinates, so its position is converted first.
    const engine::Vec3 at = f.guiCamera->WorldToScreenPoint(circle);
    f.Down({at.x, at.y});
    f.Frames(2);
    f.Up({at.x, at.y});
    f.Frames(40);
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_TRUE(PopUpHandler::gameStarted);
    EXPECT_FALSE(f.Open(f.popups->pauseMenu));
    EXPECT_EQ(PopUpHandler::popupType, 0);
    EXPECT_TRUE(f.plane->gameActive);
}

TEST(PopUps, ARestartStartsAFreshFlightInTheProgramStartState) {
    PopUps f;
    f.Start();
    // Stage, terrains, checkpoint and score are statics that outlive a scene, so they get values
    // unlike those of a fresh flight to show that the restart resets each.
    LevelGenerator::currentStage = 4;
    LevelGenerator::terrainsPassed = 12;
    LevelGenerator::checkpoint = false;
    MokiriPlane::score = 1234;
    f.popups->ShowPauseScreen();
    f.popups->RestartGame();
    f.Frames(60 * 2 + 2);  // the curtain runs in real time while the game stands paused
    EXPECT_EQ(PopUpHandler::popupType, 5);
    EXPECT_EQ(LevelGenerator::currentStage, 1);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_TRUE(LevelGenerator::checkpoint);
    EXPECT_EQ(MokiriPlane::score, 0);
    EXPECT_FALSE(PopUpHandler::gameStarted);
}

TEST(PopUps, TheWayToTheMainSceneClosesTheDoorsAndSwitchesThePlaneOff) {
    PopUps f;
    f.Start();
    f.popups->ShowPauseScreen();
    f.popups->OpenConfirmationMessagePopup();
    EXPECT_EQ(PopUpHandler::popupType, 5);
    f.popups->LoadMainScene();
    EXPECT_FLOAT_EQ(Time::TimeScale(), 1.0f);
    f.Frames(2);
    // Checked early in the change of scene, while the flight's plane is still there; the later
    // checks read only statics.
    EXPECT_FALSE(f.plane->gameObject().GetComponent<engine::Collider>()->Enabled());
    f.Frames(60 * 2);
    EXPECT_EQ(PopUpHandler::popupType, 5);
    EXPECT_EQ(mokiri::MenuManager::popupType, 1);
}

TEST(PopUps, AStageReachedByAClearStartsByItselfAndAMenuStartWaits) {
    struct Case {
        int stage;
        bool checkpoint;
        bool startsByItself;
    };
    for (const Case c : {Case{5, false, true}, Case{5, true, false}, Case{1, false, false}}) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + (c.checkpoint ? " from the menu" : " after a clear"));
        // Uses the base fixture because PopUps sets the checkpoint and builds at once, which
        // leaves no moment to choose stage and checkpoint before the build.
        FlightFixture f(false);
        LevelGenerator::currentStage = c.stage;
        LevelGenerator::checkpoint = c.checkpoint;
        f.Build(true);
        // At 60 frames a second this is about 1.33 s, and the 20 frames below bring it to about
        // 1.67 s, so the two checks lie on either side of the 1.5 s.
        f.Frames(60 + 20);
        EXPECT_FALSE(f.plane->gameActive) << "not before 1.5 s";
        f.Frames(20);
        EXPECT_EQ(f.plane->gameActive, c.startsByItself);
        EXPECT_EQ(f.guiCamera->gameObject().Find("StartCircleHolder")->ActiveSelf(), !c.startsByItself);
    }
}

}  // namespace
