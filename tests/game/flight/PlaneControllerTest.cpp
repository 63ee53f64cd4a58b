// Steering, banking, slow time, the back key and the camera follow of the plane controller.
#include <gtest/gtest.h>

#include "FlightFixture.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

using flighttest::FlightFixture;
using mokiri::PlaneManager;

namespace {
// World coordinates, so in flight PlaneY also grows with the rig that carries the plane. A test
// about steering alone compares x, or the local position.
float PlaneX(FlightFixture& f) { return f.plane->gameObject().Position().x; }
float PlaneY(FlightFixture& f) { return f.plane->gameObject().Position().y; }
float RigY(FlightFixture& f) { return f.rig->Position().y; }

// A press held for a frame, then released: in flight, the release asks for slow time.
void Tap(FlightFixture& f) {
    // The two frames let the controller see the press before it ends, and the last one lets it act
    // on the release. Without that frame a check after the call would run before slow time is set.
    f.Down(FlightFixture::At(0.5f, 0.7f));
    f.Frames(2);
    f.Up(FlightFixture::At(0.5f, 0.7f));
    f.Frames(1);
}
}  // namespace

// Nothing scrolls until StartPlaying: the first 30 frames must leave the rig where it was, and the
// next 30, half a second, must lift it by 4 × 0.5 = 2 units. The tolerance of 0.1 leaves room for
// about one frame of scroll, 4/60 of a unit.
TEST(PlaneController, StartsIdleAndTheFlightStartsTheScroll) {
    FlightFixture f;
    EXPECT_FALSE(f.plane->gameActive);
    EXPECT_EQ(f.plane->dontSlowTime, 1);
    EXPECT_FALSE(mokiri::GameManager::canMove);
    const float before = RigY(f);
    f.Frames(30);
    EXPECT_FLOAT_EQ(RigY(f), before);
    f.plane->StartPlaying();
    f.Frames(30);
    EXPECT_NEAR(RigY(f) - before, 4.0f * 0.5f, 0.1f);  // 4 units a second
    EXPECT_EQ(f.plane->dontSlowTime, 0);               // slow time allowed after half a second
    EXPECT_TRUE(f.plane->isShooting);
}

// Both pairs of limits shrink as the view gets wider. At an aspect of 0.5, for example, the plane
// may go from -13 to 13 but the camera only from -5 to 5, so near a side the plane goes on after
// the camera has stopped.
TEST(PlaneController, PlayfieldLimitsComeFromTheBoundsAndTheCamera) {
    FlightFixture f;
    const float a = f.camera->Aspect();
    EXPECT_FLOAT_EQ(f.plane->boundLeft, -15);
    EXPECT_FLOAT_EQ(f.plane->boundRight, 15);
    EXPECT_FLOAT_EQ(f.plane->planeBoundsLeft, -15 + 4 * a);
    EXPECT_FLOAT_EQ(f.plane->planeBoundsRight, 15 - 4 * a);
    EXPECT_FLOAT_EQ(f.plane->cameraMin, -15 + 20 * a);
    EXPECT_FLOAT_EQ(f.plane->cameraMax, 15 - 20 * a);
}

TEST(PlaneController, FingerControlChasesAPointAboveTheFingerInsideTheBounds) {
    struct Case {
        float fx, fyFromTop;
        const char* what;
    };
    // The middle point shows the plain chase. The four edge points ask for places at or beyond the
    // limits, where the clamps have to hold the plane.
    const Case cases[] = {{0.5f, 0.75f, "middle"},
                          {0.5f, 0.999f, "bottom edge"},
                          {0.5f, 0.0f, "top edge"},
                          {0.0f, 0.5f, "left edge"},
                          {1.0f, 0.5f, "right edge"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlightFixture f;
        f.Fly();
        f.Down(FlightFixture::At(c.fx, c.fyFromTop));
        f.Frames(1);
        // Three seconds are enough for the chase to close in, so the checks see where the plane
        // settles and not how it gets there.
        f.Frames(180);  // held: settles
        // The finger's world point is worked out only now, because the rig has climbed and the
        // camera may have moved sideways while the finger stayed put on the screen. A point taken
        // at the press would be out of date.
        const engine::Vec3 finger = f.camera->ScreenToWorldPoint(
            {FlightFixture::At(c.fx, c.fyFromTop).x, FlightFixture::At(c.fx, c.fyFromTop).y, 0});
        const float expectX = std::clamp(finger.x, f.plane->planeBoundsLeft, f.plane->planeBoundsRight);
        const float expectY = std::clamp(finger.y + PlaneManager::kFingerLift, f.plane->boundDown, f.plane->boundUp);
        EXPECT_NEAR(PlaneX(f), expectX, 0.05f);
        EXPECT_NEAR(PlaneY(f), expectY, 0.6f);  // the rig climbs 4 u/s: the chase lags by 4/8 unit
        // These two hold the hard limits with only rounding to spare, tighter than the 0.05
        // allowed around the target above.
        EXPECT_GE(PlaneX(f), f.plane->planeBoundsLeft - 1e-3f);
        EXPECT_LE(PlaneX(f), f.plane->planeBoundsRight + 1e-3f);
    }
}

// The press only sets the point from which the drag is measured. The frame between press and move
// is needed for that: the plane must not jump towards a finger that lands far away from it.
TEST(PlaneController, ParallelControlMovesByTheDragNotByThePress) {
    FlightFixture f;
    PlaneManager::controlType = PlaneManager::kParallelControl;
    f.Fly();
    const engine::Vec3 start = f.plane->gameObject().Position();
    f.Down(FlightFixture::At(0.9f, 0.1f));  // far from the plane
    f.Frames(1);
    EXPECT_FLOAT_EQ(PlaneX(f), start.x);
    // A drag of a tenth of the screen height to the left moves 4.5 × 0.97 units.
    const engine::Vec2 from = FlightFixture::At(0.9f, 0.1f);
    f.Move({from.x - FlightFixture::kHeight * 0.1f, from.y});
    f.Frames(1);
    EXPECT_NEAR(PlaneX(f) - start.x, -4.5f * 0.97f, 1e-3f);
    // offsetX keeps the whole drag of 4.5 units; the factor 0.97 applies to the plane's movement
    // only, which comes to 4.365 units.
    EXPECT_NEAR(f.plane->offsetX, -4.5f, 1e-3f);
}

// The local position is compared because the world position changes with the scroll even when
// nothing steers.
TEST(PlaneController, UnknownSchemeLeavesThePlaneWhereItIs) {
    FlightFixture f;
    PlaneManager::controlType = 7;
    f.Fly();
    // The plane rides the scrolling rig; no scheme steers it there.
    const engine::Vec3 start = f.plane->gameObject().LocalPosition();
    f.Down(FlightFixture::At(0.2f, 0.2f));
    f.Frames(1);
    f.Move(FlightFixture::At(0.8f, 0.8f));
    f.Frames(10);
    EXPECT_EQ(f.plane->gameObject().LocalPosition(), start);
}

TEST(PlaneController, BankingFollowsTheDragAndStopsAt35Degrees) {
    struct Case {
        float dragUnits;  // world units to the right in one frame (offsetX)
        float expected;   // stored angle after that frame: halfway to offsetX × -45, at most 35
    };
    // A drag of 2 units aims at 2 × -45 = -90 degrees; halfway from level is -45, held at -35,
    // which reads as 325. A drag of 0.5 aims at -22.5, gets to -11.25 and reads as 348.75, short
    // of the limit.
    const Case cases[] = {{2.0f, 325}, {-2.0f, 35}, {0.5f, 348.75f}, {0.0f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dragUnits);
        FlightFixture f;
        f.Fly();
        f.Down(FlightFixture::At(0.5f, 0.7f));
        f.Frames(1);
        // The view is 22.5 world units wide, so dividing by that turns the wanted drag into a
        // fraction of the screen width.
        f.Move(FlightFixture::At(0.5f + c.dragUnits / 22.5f, 0.7f));
        f.Frames(1);
        // Repeat360 brings the angle into one turn, so that a bank of -35 degrees compares as 325
        // whichever way it is held.
        EXPECT_NEAR(engine::Repeat360(f.body->LocalEulerAngles().y), c.expected, 1e-3f);
    }
}

// The release takes the bank from -35 to -17.5 degrees, which reads as 342.5. The five frames
// after it must not ease it further. The finger also lifts at another place than the last move,
// and that jump must not add to the bank.
TEST(PlaneController, ReleaseOverNothingEasesTheBankHalfwayOnce) {
    FlightFixture f;
    f.Fly();
    f.Down(FlightFixture::At(0.5f, 0.7f));
    f.Frames(1);
    f.Move(FlightFixture::At(0.5f + 2.0f / 22.5f, 0.7f));
    f.Frames(1);
    ASSERT_NEAR(engine::Repeat360(f.body->LocalEulerAngles().y), 325, 1e-3f);
    f.Up(FlightFixture::At(0.8f, 0.7f));
    f.Frames(1);
    EXPECT_NEAR(engine::Repeat360(f.body->LocalEulerAngles().y), 342.5f, 1e-3f);
    f.Frames(5);
    EXPECT_NEAR(engine::Repeat360(f.body->LocalEulerAngles().y), 342.5f, 1e-3f);
}

TEST(PlaneController, LiftingTheFingerSlowsTimeAndAHeldPressRestoresIt) {
    FlightFixture f;
    f.Fly();
    Tap(f);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), PlaneManager::kSlowTimeScale);
    // The plane and the HUD each hold a normalTime flag, and both have to follow the time scale.
    EXPECT_FALSE(f.plane->normalTime);
    EXPECT_FALSE(f.hud->normalTime);
    // Lifting the finger keeps the playing state: the back key then pauses as in play.
    EXPECT_EQ(mokiri::PopUpHandler::popupType, 0);
    // Held: 0.01 s of scaled time is 0.1 s of real time, six frames.
    f.Down(FlightFixture::At(0.5f, 0.7f));
    // Five frames are about 0.0083 s of scaled time, still short of the 0.01 s wait; two more make
    // about 0.0117 s. The sixth frame falls right on the limit, so nothing is checked there.
    f.Frames(5);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), PlaneManager::kSlowTimeScale);
    f.Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    EXPECT_TRUE(f.plane->normalTime);
}

// The press lasts two frames, about 0.0033 s of scaled time, so it ends before the wait of 0.01 s
// does. The 20 frames that follow are far longer than the wait and show that a return to normal
// time does not still come after the release.
TEST(PlaneController, AShortTapInSlowTimeStaysInSlowTime) {
    FlightFixture f;
    f.Fly();
    Tap(f);
    f.Down(FlightFixture::At(0.5f, 0.7f));
    f.Frames(2);
    f.Up(FlightFixture::At(0.5f, 0.7f));
    f.Frames(20);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), PlaneManager::kSlowTimeScale);
}

TEST(PlaneController, BlockedSlowTimeKeepsNormalTime) {
    // Both non-zero values have to block slow time; a check for 1 alone would let 2 through.
    for (int block : {1, 2}) {
        SCOPED_TRACE(block);
        FlightFixture f;
        f.Fly();
        f.plane->dontSlowTime = block;
        f.Down(FlightFixture::At(0.5f, 0.7f));
        f.Frames(2);
        f.Up(FlightFixture::At(0.5f, 0.7f));
        f.Frames(1);
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
        EXPECT_TRUE(f.plane->normalTime);
    }
}

TEST(PlaneController, BackKeyFollowsThePopupState) {
    struct Case {
        int popupType;
        int dontSlowTime;
        const char* line;
        float timeScale;
        bool menu;
    };
    // With popup type 0 the key pauses only while dontSlowTime is 0. Types 0 and 1 stop time and
    // open the menu, while type 2 closes it into slow time, 0.1, and not into normal time.
    const Case cases[] = {
        {0, 0, "PlaneManager: ShowPauseScreen Popup type 0", 0.0f, true},
        {0, 1, "PlaneManager: ShowPauseScreen else", 1.0f, false},
        {1, 0, "PlaneManager: ShowPauseScreen Popup type 1", 0.0f, true},
        {2, 0, "PlaneManager: ResumeGameFromPause Popup type 2", 0.1f, false},
        {3, 0, "PlaneManager: ShowGameOverScreen Popup type 3", 1.0f, false},
        {4, 0, "LoadMainScene Popup type 4", 1.0f, false},
        {5, 0, "PlaneManager: CloseConfirmationMessagePopup Popup type 5", 1.0f, false},
        {6, 0, "PlaneManager: CloseNoVideoAvailablePopUp Popup type 6", 1.0f, false},
        {9, 0, "PlaneManager: nothing to do", 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FlightFixture f;
        f.Fly();
        mokiri::PopUpHandler::popupType = c.popupType;
        f.plane->dontSlowTime = c.dontSlowTime;
        // The log is emptied after the start of the flight, so that the line found below can only
        // come from the key press.
        engine::Logger::Get().Clear();
        f.Back();
        f.Frames(1);
        EXPECT_TRUE(engine::Logger::Get().Contains(c.line));
        EXPECT_FLOAT_EQ(engine::Time::TimeScale(), c.timeScale);
        EXPECT_EQ(f.plane->menuIsActive, c.menu);
    }
}

// The popup type leads the key through its states: 0 in play, 2 in the pause, 1 in the slow-time
// screen. The second press has to work although the time scale is 0, so handling the key must not
// depend on scaled time.
TEST(PlaneController, BackKeyPauseLeadsBackIntoTheFlight) {
    FlightFixture f;
    f.Fly();
    f.Back();
    f.Frames(1);
    ASSERT_FLOAT_EQ(engine::Time::TimeScale(), 0.0f);
    EXPECT_EQ(mokiri::PopUpHandler::popupType, 2);
    f.Back();  // out of the pause, into the slow-time screen
    f.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
    EXPECT_EQ(mokiri::PopUpHandler::popupType, 1);
    // A touch flies on at normal time, and the plane steers again.
    f.Down(FlightFixture::At(0.5f, 0.7f));
    f.Frames(10);  // the way back waits 0.01 s of slow time
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);
    const float x = f.plane->gameObject().Position().x;
    // The drag covers 0.3 of the screen width, about 6.75 units, so a gain of more than 1 unit is
    // a loose bound that still proves the plane steers.
    for (int i = 1; i <= 30; ++i) {
        f.Move(FlightFixture::At(0.5f + 0.01f * static_cast<float>(i), 0.7f));
        f.Frames(1);
    }
    EXPECT_GT(f.plane->gameObject().Position().x, x + 1);
    // Lifting the finger slows time again.
    f.Up(FlightFixture::At(0.8f, 0.7f));
    f.Frames(1);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 0.1f);
}

TEST(PlaneController, BackKeyIsIgnoredDuringTheBossPart) {
    FlightFixture f;
    f.Fly();
    f.plane->bossTimePart = true;
    engine::Logger::Get().Clear();
    f.Back();
    f.Frames(1);
    // Both lines the key can log with popup type 0 start with this prefix, so its absence shows
    // that the press was not acted on.
    EXPECT_FALSE(engine::Logger::Get().Contains("PlaneManager:"));
}

TEST(PlaneController, CameraKeepsDriftingAfterReleaseUntilItsLimit) {
    FlightFixture f;
    f.Fly();
    f.Down(FlightFixture::At(0.5f, 0.7f));
    f.Frames(1);
    f.Move(FlightFixture::At(0.6f, 0.7f));
    f.Frames(1);
    f.plane->dontSlowTime = 1;  // keep normal time so the drift is easy to watch
    f.Up(FlightFixture::At(0.6f, 0.7f));
    // Five seconds are enough for the drift to get to cameraMax, and the equality also shows that
    // it does not run past it.
    f.Frames(300);
    EXPECT_NEAR(f.plane->cameraParent->Position().x, f.plane->cameraMax, 1e-3f);
}

TEST(PlaneController, APressOnAWidgetIsNotTheGames) {
    FlightFixture f;
    f.Fly();
    // A pause-button-like image in the top right corner of an overlay canvas.
    auto canvas = engine::GameObject::CreateDetached("HUD");
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto button = engine::GameObject::CreateDetached("PauseButton");
    auto* rect = button->AddComponent<engine::RectTransform>();
    // Anchors and pivot at the top right pin the image to that corner, where the press at 0.97
    // across and 0.02 down lands on it.
    rect->anchorMin = rect->anchorMax = {1, 1};
    rect->pivot = {1, 1};
    rect->sizeDelta = {200, 200};
    button->AddComponent<engine::Image>();
    canvas->AddChild(std::move(button));
    f.engine.ActiveScene()->AddRoot(std::move(canvas));
    // The canvas joins the scene a frame before the press, so it is in place when the press is
    // tested against the widgets.
    f.Frames(1);
    const engine::Vec3 before = f.plane->gameObject().Position();
    f.Down(FlightFixture::At(0.97f, 0.02f));
    f.Frames(3);
    f.Up(FlightFixture::At(0.97f, 0.02f));
    f.Frames(2);
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), 1.0f);  // no slow time
    // Only x is compared, because the scroll goes on lifting the plane.
    EXPECT_NEAR(f.plane->gameObject().Position().x, before.x, 1e-4f);
    // The same gesture elsewhere is the game's.
    Tap(f);
    // This shows that slow time was available all along, so the widget alone kept the first press
    // from the game.
    EXPECT_FLOAT_EQ(engine::Time::TimeScale(), PlaneManager::kSlowTimeScale);
}
