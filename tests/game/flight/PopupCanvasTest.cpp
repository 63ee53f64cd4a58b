// The popups as the stage scenes ship them: on each open popup a press on a button's centre
// reaches that button (nothing of its own popup or of another lies over it) and calls the
// operation its picture promises, and no open popup reaches past the screen.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "FlightFixture.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/services/SoundManager.h"

namespace {

using engine::GameObject;
using mokiri::MokiriPlane;
using mokiri::PopUpHandler;
using mokiri::SpecialWeapon;

// Runs the popups in the real "Woods" scene instead of a rig built by the base fixture. The
// profile has to be stored before LoadScene, and the popups and plane pointers are taken only
// after the load, since they refer to that scene's instances.
struct StageFixture : flighttest::FlightFixture {
    StageFixture() : FlightFixture(false) {
        // A saved profile with enough stars for anything and every special weapon owned, which
        // the first stage reads as it loads.
        MokiriPlane::stars = 5000;
        for (mokiri::Upgrade weapon :
             {mokiri::Upgrade::Tesla, mokiri::Upgrade::Laser, mokiri::Upgrade::Blades, mokiri::Upgrade::Bomb})
            MokiriPlane::levels[weapon] = 1;
        engine::Prefs::Current().SetString(
            mokiri::keys::kLevels, mokiri::profile::Encode(MokiriPlane::levels.values, mokiri::profile::kLevelAddends));
        MokiriPlane::SaveStarsAndWeapons();
        engine::SceneManager::LoadScene("Woods");
        Frames(2);
        popups = PopUpHandler::Instance();
        plane = mokiri::PlaneManager::Instance();
    }

    /// The flight running, as after the first touch on the start circle.
    void StartFlight() {
        // The circle is only checked to exist; the flight is started by calling StartPlaying
        // directly, so the popup cases do not depend on the start gesture.
        engine::GameObject* circle = engine::FindObject("StartCircleHolder");
        ASSERT_NE(circle, nullptr);
        plane->StartPlaying();
        Frames(40);
    }
    void Settle() { Frames(30); }  // the popups' motion runs on real time, well under half a second

    /// A press and release on the centre of `path` (from a scene root), as a finger gives them.
    void Press(const std::string& path) {
        // The press goes in as screen coordinates and not as a call on the target, so whatever
        // lies on top at that point receives it. That is how a covered button makes a case fail.
        GameObject* target = engine::FindPath(path);
        ASSERT_NE(target, nullptr) << path;
        const std::optional<engine::Vec2> at = ui.ScreenCenter(*target);
        ASSERT_TRUE(at.has_value()) << path << " is not on an active canvas";
        Down(*at);
        // Down and up fall in different frames, so the UI handles them as two events. The two
        // frames afterwards let the button's operation take effect before the case checks it.
        Frames(1);
        Up(*at);
        Frames(2);
    }
};

// One row of the button table: open brings up the popup, button is the path to press, and check
// runs after the press. The callbacks are std::function because State returns a lambda with a
// capture, which a plain function pointer cannot hold.
struct Case {
    const char* name;
    std::function<void(StageFixture&)> open;
    std::string button;
    std::function<void(StageFixture&)> check;
};

void Pause(StageFixture& f) {
    f.StartFlight();
    f.popups->ShowPauseScreen();
    f.Settle();
}
// Builds on Pause, so the question lies over a pause card that is still there. The case that
// presses Resume under the question relies on this.
void Confirm(StageFixture& f) {
    Pause(f);
    f.popups->OpenConfirmationMessagePopup();
    f.Settle();
}
void Offer(StageFixture& f) {
    f.StartFlight();
    f.popups->ShowKeepPlayingScreen();
    f.Settle();
}
void GameOver(StageFixture& f) {
    f.StartFlight();
    f.popups->ShowGameOverScreen();
    f.Settle();
}
void SlowTime(StageFixture& f) {
    f.StartFlight();
    // At this scale the thirty frames of Settle are only 0.05 s of game time. The popup is still
    // in place by then because its motion follows real time.
    engine::Time::SetTimeScale(0.1f);
    f.popups->ShowSlowTimeScreen();
    f.Settle();
}
// Checks the first signs of leaving, the time scale back at 1 and the plane's collider off, and
// does not wait for the main scene to load.
void Leaving(StageFixture& f) {
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    auto* collider = f.plane->gameObject().GetComponent<engine::Collider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->Enabled()) << "the way to the main scene has started";
}
void Restarting(StageFixture&) { EXPECT_FALSE(PopUpHandler::gameStarted) << "the restart has reset the flight"; }
// Makes a check that compares popupType with the expected number. The value is captured by copy,
// since the lambda outlives this call inside the case table.
auto State(int popupType) {
    return [popupType](StageFixture&) { EXPECT_EQ(PopUpHandler::popupType, popupType); };
}

// Prefixes for the button paths, each ending in a slash so that a button's name can be appended.
// They spell out object names of the scene, so a rename there makes Press fail with the path in
// its message.
const std::string kSlow = "Canvas/SlowTimeScreen/";
const std::string kPause = "MenuHolder/Menu/MenuTexts/Texts/";
const std::string kQuit = "Canvas/PausePopUp/AnimationHolder/PopUpHolderConfirmationMessage/AnimationHolder/Card/";
const std::string kOffer = "Canvas/KeepPlayingPopUp/AnimationHolder/PopUpHolder/AnimationHolder/";
const std::string kNoVideo = "Canvas/KeepPlayingPopUp/AnimationHolder/PopUpHolderNoVideo/AnimationHolder/Card/";
const std::string kOver = "Canvas/GameOverMenu/AnimationHolder/PopUpHolder/AnimationHolder/";

TEST(PopupCanvas, EveryButtonOfAnOpenPopupTakesItsPressAndCallsWhatItShows) {
    const std::vector<Case> cases = {
        {"buy a bomb", SlowTime, kSlow + "PowerUpBombHolder/AnimationHolder/ButtonBuy",
         [](StageFixture&) {
             // The count starts from 0 for each case, so 1 means exactly one purchase, paid for
             // out of the 5000 stars the fixture grants.
             EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Bomb], 1);
             EXPECT_EQ(MokiriPlane::stars, 5000 - MokiriPlane::weaponPrice[SpecialWeapon::Bomb]);
         }},
        {"buy blades", SlowTime, kSlow + "PowerUpBladesHolder/AnimationHolder/ButtonBuy",
         [](StageFixture&) { EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Blades], 1); }},
        {"fire the laser",
         [](StageFixture& f) {
             // Set after the stage has loaded, so that nothing read during the load replaces it.
             // Pressing the icon must then spend the single laser, from 1 to 0.
             MokiriPlane::weaponNumber[SpecialWeapon::Laser] = 1;
             SlowTime(f);
         },
         kSlow + "PowerUpLaserHolder/AnimationHolder/PowerUpIcon",
         [](StageFixture&) { EXPECT_EQ(MokiriPlane::weaponNumber[SpecialWeapon::Laser], 0); }},
        {"resume", Pause, kPause + "Resume", State(1)},
        {"home asks first", Pause, kPause + "Home", State(5)},
        {"restart", Pause, kPause + "Restart", Restarting},
        {"sound off", Pause, kPause + "SoundOnOff",
         [](StageFixture&) {
             EXPECT_EQ(mokiri::SoundManager::soundOn, 0);
             GameObject* off = engine::FindPath(kPause + "SoundOnOff/Off");
             ASSERT_NE(off, nullptr);
             EXPECT_TRUE(off->ActiveSelf()) << "the switch shows that sound is off";
         }},
        {"stay in the flight", Confirm, kQuit + "NoButton", State(2)},
        {"the card under the question takes no press", Confirm, kPause + "Resume", State(5)},
        {"leave the flight", Confirm, kQuit + "YesButton", Leaving},
        {"no thanks", Offer, kOffer + "NoThanksButton", State(4)},
        {"continue for stars", Offer, kOffer + "ContinueButton", State(0)},
        {"no video: ok",
         [](StageFixture& f) {
             // The no-video popup belongs to the offer's own popup in the scene, so the offer is
             // opened first and the message is shown on top of it.
             Offer(f);
             f.popups->videoReady = true;
             f.popups->ShowNoVideoAvailablePopUp();
             f.Settle();
         },
         kNoVideo + "OkButton", State(3)},
        {"play again", GameOver, kOver + "RestartButton", Restarting},
        {"main menu", GameOver, kOver + "HomeButton", Leaving},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // These statics outlive the fixture, so a purchase or the muted sound of one case would
        // carry into the next. They are reset before the fixture is made because its constructor
        // saves stars and weapons.
        MokiriPlane::weaponNumber = {};
        mokiri::SoundManager::soundOn = 1;
        StageFixture f;
        ASSERT_NE(f.popups, nullptr);
        c.open(f);
        f.Press(c.button);
        c.check(f);
    }
}

// Every graphic an open popup shows lies on the screen (a little past the edge would be cut off
// on a phone whose screen is exactly 9:16).
TEST(PopupCanvas, NoOpenPopupReachesPastTheScreen) {
    const std::vector<std::pair<const char*, void (*)(StageFixture&)>> popups = {
        {"slow time", SlowTime}, {"quit confirmation", Confirm}, {"continue offer", Offer}, {"game over", GameOver}};
    for (const auto& [name, open] : popups) {
        SCOPED_TRACE(name);
        StageFixture f;
        open(f);
        GameObject* root = engine::FindPath("Canvas");
        ASSERT_NE(root, nullptr);
        auto* canvas = root->GetComponent<engine::Canvas>();
        const engine::Rect screen = canvas->PixelRect();
        int shown = 0;
        for (const engine::UiNode& n : f.ui.Layout(*canvas).nodes) {
            // Nodes without a graphic and nodes that are almost transparent put nothing on the
            // screen, so they may lie outside it.
            if (!n.graphic || n.alpha <= 0.01f) continue;
            ++shown;
            // Two opposite corners bound the whole rectangle as long as the node is not rotated.
            // Half a pixel of tolerance absorbs rounding in the transform.
            for (engine::Vec2 corner : {engine::Vec2{n.rect.x, n.rect.y}, engine::Vec2{n.rect.XMax(), n.rect.YMax()}}) {
                const engine::Vec2 p = n.toScreen.Apply(corner);
                EXPECT_TRUE(p.x >= screen.x - 0.5f && p.x <= screen.XMax() + 0.5f && p.y >= screen.y - 0.5f &&
                            p.y <= screen.YMax() + 0.5f)
                    << n.object->Name() << " reaches past the screen at (" << p.x << ", " << p.y << ")";
            }
        }
        // Without this count the test would pass on a popup that never opened, since the loop
        // would have nothing to reject.
        EXPECT_GT(shown, 5) << "the popup is showing";
    }
}

}  // namespace
