// Steering, time and the flight's start, end and return of the plane controller. The firing side
// of the same class is in PlaneWeapons.cpp.
#include "game/flight/PlaneManager.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PickBox.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/PrefKeys.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using engine::Input;
using engine::Time;
using engine::Vec3;

namespace {

// What steering, time and the start ask for by name.
const engine::ExpectedRoutine<PlaneManager> kNormalTime{"NormalTime"};
// The text of each of these names must match a name given to Op in Registration, letter for
// letter, including the spelling StartCircleDissapear.
const engine::ExpectedRoutine<PlaneManager> kMoveAndBlink{"MoveAndBlink"};
const engine::ExpectedOperation<PlaneManager> kStartCircleDissapear{"StartCircleDissapear"};
const engine::ExpectedOperation<PlaneManager> kCanSlowTime{"CanSlowTime"};
const engine::ExpectedRoutine<PopUpHandler> kResume{"Resume"};
// A clip name, not an operation: its spelling differs from kStartCircleDissapear, and the two are
// not interchangeable.
const engine::Expected kStartCircleDisappear{engine::NameKind::ClipName, "StartCircleDisappear_Animation"};

// The circle object stays active for this long after the tap, so that its disappear clip can play
// before StartCircleDissapear deactivates it.
constexpr float kCircleDisappearDelay = 1.6f;
constexpr double kShopAndCloudsLifetime = 2.0;
constexpr double kCanSlowTimeDelay = 0.5;
constexpr float kControlsMarkerX = 0.25f;
constexpr float kReviveBelowCamera = 23;  // the fly-in starts this far below the camera rig
constexpr float kReviveRise = 15;         // and ends this far above its start
// The rise of 15 units takes 75 frames at this step. At 60 frames a second that is 1.25 s, well
// inside the 3 s of blinking.
constexpr float kReviveStep = 0.2f;       // units per frame, not scaled by time
constexpr int kBlinkPhaseFrames = 5;
constexpr float kReviveSeconds = 3;
// Counted from the moment control returns, not from the start of the fly-in.
constexpr double kColliderBackAfter = 1.0;

engine::Collider* RootCollider(GameObject& root) { return root.GetComponent<engine::Collider>(); }

/// The stored bank angle in 0-360, as the rotation's Euler y reads.
float StoredBank(const GameObject& body) { return engine::Repeat360(body.LocalEulerAngles().y); }
}  // namespace

template <class F>
typename F::Controller* PlaneManagerOf<F>::Instance() {
    return engine::Instance<Controller>();
}

// Members are taken through Self but registered on the family's Controller, so both families can
// share one list. The strings are what the Expected constants above ask for: renaming an operation
// here means renaming it there too.
template <class F>
engine::Register<typename F::Controller> PlaneManagerOf<F>::Registration(std::string_view name) {
    using Self = PlaneManagerOf<F>;
    engine::Register<Controller> r(name);
    r.Static("controlType", &controlType)
        .Static("pressedAndHold", &pressedAndHold)
        .Field("cameraParent", &Self::cameraParent)
        .Field("guiCamera", &Self::guiCamera)
        .Field("mainCamera", &Self::mainCamera)
        .Field("weaponLaser", &Self::weaponLaser)
        .Field("weaponTesla", &Self::weaponTesla)
        .Field("weaponBlades", &Self::weaponBlades)
        .Field("weaponBomb", &Self::weaponBomb)
        .Field("boundLeft", &Self::boundLeft)
        .Field("boundRight", &Self::boundRight)
        .Field("boundUp", &Self::boundUp)
        .Field("boundDown", &Self::boundDown)
        .Field("offsetX", &Self::offsetX)
        .Field("offsetY", &Self::offsetY)
        .Field("gameActive", &Self::gameActive)
        .Field("normalTime", &Self::normalTime)
        .Field("menuIsActive", &Self::menuIsActive)
        .Field("dontSlowTime", &Self::dontSlowTime)
        .Field("bossTimePart", &Self::bossTimePart)
        .Field("isShooting", &Self::isShooting)
        .Field("fireRate", &Self::fireRate)
        .Field("wingFireRate", &Self::wingFireRate)
        .Field("sideFireRate", &Self::sideFireRate)
        .Field("clickedItem", &Self::clickedItem)
        .Field("releasedItem", &Self::releasedItem)
        .Field("planeChild", &Self::planeChild)
        .Field("cameraMin", &Self::cameraMin)
        .Field("cameraMax", &Self::cameraMax)
        .Field("planeBoundsLeft", &Self::planeBoundsLeft)
        .Field("planeBoundsRight", &Self::planeBoundsRight)
        .Field("startX", &Self::startX)
        .Field("startY", &Self::startY)
        .Field("endX", &Self::endX)
        .Field("endY", &Self::endY)
        .Field("previousEndX", &Self::previousEndX)
        .Field("fireRateCounter", &Self::fireRateCounter)
        .Field("wingFireRateCounter", &Self::wingFireRateCounter)
        .Field("sideFireRateCounter", &Self::sideFireRateCounter)
        .Field("bulletPool", &Self::bulletPool)
        .Field("wingBulletPool", &Self::wingBulletPool)
        .Field("sideBulletPool", &Self::sideBulletPool)
        .Field("bulletIndex", &Self::bulletIndex)
        .Field("wingBulletIndex", &Self::wingBulletIndex)
        .Field("sideBulletIndex", &Self::sideBulletIndex)
        .Field("firePosition", &Self::firePosition)
        .Field("wingFirePosition", &Self::wingFirePosition)
        .Field("sideFirePosition", &Self::sideFirePosition)
        .Field("activeMainGuns", &Self::activeMainGuns)
        .Field("activeWingGuns", &Self::activeWingGuns)
        .Field("activeSideGuns", &Self::activeSideGuns)
        .Field("activeWeapon", &Self::activeWeapon)
        .Field("shotsFired", &Self::shotsFired)
        .Field("slowTimeEntries", &Self::slowTimeEntries)
        .Op("StartPlaying", &Self::StartPlaying)
        .Op("StartCircleDissapear", &Self::StartCircleDissapear)
        .Op("CanSlowTime", &Self::CanSlowTime)
        .Op("NormalTime", &Self::NormalTime)
        .Op("NormalTime2", &Self::NormalTime2)
        .Op("NormalTimeAfterWeaponUse", &Self::NormalTimeAfterWeaponUse)
        .Op("ForceGameActive", &Self::ForceGameActive)
        .Op("ResetCoordinates", &Self::ResetCoordinates)
        .Op("DisablePlayer", &Self::DisablePlayer)
        .Op("EnablePlayer", &Self::EnablePlayer)
        .Op("MoveAndBlink", &Self::MoveAndBlink)
        .Op("DetermineGunsAndArmorLevel", &Self::DetermineGunsAndArmorLevel)
        .Op("StartLaser", &Self::StartLaser)
        .Op("StartTesla", &Self::StartTesla)
        .Op("StartBlades", &Self::StartBlades)
        .Op("StartBomb", &Self::StartBomb)
        .Op("TurnOffWeapon", &Self::TurnOffWeapon);
    return r;
}

// The holder is found by position, so it must stay the first child of the controller's object.
// Callers test the result for null.
template <class F>
GameObject* PlaneManagerOf<F>::PlaneBodyHolder() const {
    return gameObject().Child(0);
}

// Finds the body before Start and the first Update need it. If it is missing, the flight goes on
// without banking, because Bank and EaseBankHalfway return early.
template <class F>
void PlaneManagerOf<F>::Awake() {
    if (GameObject* holder = PlaneBodyHolder()) planeChild.Reset(holder->Find("MokiriPlane"));
    if (!planeChild) engine::Log("PlaneManager: the plane body 'MokiriPlane' is missing under ", gameObject().Name());
}

template <class F>
void PlaneManagerOf<F>::Start() {
    // References that are already set are kept; the lookups fill in just the empty ones. The
    // camera has to come first, since cameraParent is taken from its parent.
    if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
    if (!cameraParent && mainCamera) cameraParent.Reset(mainCamera->gameObject().Parent());
    if (!guiCamera)
        if (GameObject* gui = engine::FindObject("GUICamera")) guiCamera.Reset(gui->GetComponent<engine::Camera>());
    // Must run before the limits below, which are computed from boundLeft and boundRight. Those
    // horizontal limits are set once here, while Update keeps reading the markers again.
    ReadBounds();
    if (mainCamera) {
        const float h = mainCamera->orthographicSize;
        const float a = mainCamera->Aspect();
        // orthographicSize times aspect is half the visible width, so the view's edge stops at the
        // bound instead of its centre. With bounds -10 and 10, size 5 and aspect 0.6, the half
        // width is 3 and the camera may travel from -7 to 7.
        cameraMin = boundLeft + h * a;
        cameraMax = boundRight - h * a;
        planeBoundsLeft = boundLeft + kPlaneMarginPerAspect * a;
        planeBoundsRight = boundRight - kPlaneMarginPerAspect * a;
    }
    if (GameObject* holder = PlaneBodyHolder()) {
        firePosition.Reset(holder->Find("FirePosition"));
        wingFirePosition.Reset(holder->Find("WingFirePosition"));
        sideFirePosition.Reset(holder->Find("SideFirePosition"));
    }
    fireRateCounter = fireRate;  // the first main-gun shot goes in the first firing frame
    gameActive = false;
    // While this is 1, a release does not slow time and the back key does not pause. StartPlaying
    // schedules CanSlowTime to clear it.
    dontSlowTime = 1;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(keys::kControlType)) controlType = prefs.GetInt(keys::kControlType);
}

template <class F>
void PlaneManagerOf<F>::ReadBounds() {
    // The markers ride on the scroll rig: found once, read every frame.
    if (!boundUpLeft || !boundDownRight)
        if (GameObject* bounds = engine::FindObject("Bounds")) {
            boundUpLeft.Reset(bounds->Find("BoundUpLeft"));
            boundDownRight.Reset(bounds->Find("BoundDownRight"));
        }
    // If a marker is gone, the bounds last read from it stay in force.
    if (GameObject* upLeft = boundUpLeft.Get()) {
        boundLeft = upLeft->Position().x;
        boundUp = upLeft->Position().y;
    }
    if (GameObject* downRight = boundDownRight.Get()) {
        boundRight = downRight->Position().x;
        boundDown = downRight->Position().y;
    }
}

// Bounds are refreshed first because steering clamps against them. At most one pointer branch runs
// per frame, so the frame of a press sets the drag's start and steering begins with the next held
// frame. FiringStep runs on both paths, so touching a widget does not skip it.
template <class F>
void PlaneManagerOf<F>::Update() {
    ReadBounds();
    if (Input::BackPressed()) HandleBackKey();
    // A gesture that began on a widget (the pause button) belongs to the interface.
    if (engine::UiSystem::PointerConsumed()) {
        FiringStep();
        return;
    }
    if (Input::PointerDown())
        HandlePress();
    else if (Input::PointerHeld() && gameActive && normalTime)
        Steer();
    else if (Input::PointerUp())
        HandleRelease();
    FiringStep();
}

// The meaning of the key depends on F::Popups::popupType, which names the screen now showing. The
// key is ignored during the boss part and once the boss is destroyed.
template <class F>
void PlaneManagerOf<F>::HandleBackKey() {
    typename F::Popups* popups = F::Popups::Instance();
    if (bossTimePart || (popups && popups->bossDestroyed)) return;
    if (!popups) {
        engine::Log("PlaneManager: nothing to do");
        return;
    }
    switch (F::Popups::popupType) {
        case 0:
            // In plain flight a pause is possible only after CanSlowTime has run, so the key does
            // nothing during the start and the revival fly-in.
            if (dontSlowTime == 0) {
                engine::Log("PlaneManager: ShowPauseScreen Popup type 0");
                Time::SetTimeScale(0);
                menuIsActive = true;
                popups->ShowPauseScreen();
            } else {
                engine::Log("PlaneManager: ShowPauseScreen else");
            }
            break;
        case 1:
            engine::Log("PlaneManager: ShowPauseScreen Popup type 1");
            menuIsActive = true;
            popups->ShowPauseScreen();
            break;
        case 2:
            engine::Log("PlaneManager: ResumeGameFromPause Popup type 2");
            popups->ResumeGameFromPause();
            break;
        case 3:
            engine::Log("PlaneManager: ShowGameOverScreen Popup type 3");
            popups->ShowGameOverScreen();
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
            break;
        case 4:
            engine::Log("LoadMainScene Popup type 4");
            popups->LoadMainScene();
            if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitialAd();
            break;
        case 5:
            engine::Log("PlaneManager: CloseConfirmationMessagePopup Popup type 5");
            popups->CloseConfirmationMessagePopup();
            break;
        case 6:
            engine::Log("PlaneManager: CloseNoVideoAvailablePopUp Popup type 6");
            popups->CloseNoVideoAvailablePopUp();
            break;
        default: engine::Log("PlaneManager: nothing to do"); break;
    }
}

// Start and end get the same point, so a new gesture begins with no offset and the plane does not
// jump. Finger control works in world units, the other case in screen pixels; Steer must read the
// pointer in the same units.
template <class F>
void PlaneManagerOf<F>::PointerToStartEnd() {
    const engine::Vec2 p = Input::PointerPosition();
    if (controlType == kFingerControl && mainCamera) {
        const Vec3 w = mainCamera->ScreenToWorldPoint({p.x, p.y, 0});
        startX = endX = w.x;
        startY = endY = w.y;
    } else {
        startX = endX = p.x;
        startY = endY = p.y;
    }
}

template <class F>
void PlaneManagerOf<F>::ResetCoordinates() {
    // Finger control steers to the pointer's absolute position and keeps its coordinates in world
    // units, so pixel values must not be written over them.
    if (controlType == kFingerControl) return;
    const engine::Vec2 p = Input::PointerPosition();
    startX = endX = p.x;
    startY = endY = p.y;
}

template <class F>
void PlaneManagerOf<F>::HandlePress() {
    typename F::Popups* popups = F::Popups::Instance();
    // During the boss part a press only hurries the dialogue. Returning here keeps it from firing,
    // picking an item or starting a weapon.
    if (bossTimePart) {
        gameActive = false;
        isShooting = false;
        pressedAndHold = true;
        if (popups) popups->SpeedUpDialog();
        ResetCoordinates();
        return;
    }
    clickedItem = RaycastFunction(Input::PointerPosition());
    if (gameActive) {
        // The ordinary guns are not switched on while a special weapon is active.
        if (!activeWeapon) isShooting = true;
        typename F::Hud* hud = F::Hud::Instance();
        if (hud && !hud->normalTime) {
            if (!menuIsActive) hud->normalTime = true;
            // Has to be set before the routine starts: NormalTime checks it after its wait and
            // gives up if the pointer was lifted meanwhile.
            pressedAndHold = true;
            if (!normalTime && !menuIsActive) StartRoutine(kNormalTime, 0.01f);
        }
        PointerToStartEnd();
    }
    // The picked object's name is looked up in the weapon table, so a new weapon icon needs a row
    // there whose icon text equals the object's name.
    const auto icon = std::find_if(kSpecialWeapons.begin(), kSpecialWeapons.end(),
                                   [&](const SpecialWeaponRow& row) { return clickedItem == row.icon; });
    if (icon != kSpecialWeapons.end()) {
        StartWeapon(icon->weapon, true);
    } else if (clickedItem == "StartCircleHolder") {
        if (GameObject* circle = engine::FindObject("StartCircleHolder")) StartFromCircle(*circle);
    }
}

// Finger control pulls the plane toward a point kFingerLift above the pointer, while parallel
// control moves it by the drag since the last frame. Both leave offsetX behind, which Bank and
// LateUpdate use.
template <class F>
void PlaneManagerOf<F>::Steer() {
    GameObject& root = gameObject();
    const float dt = Time::DeltaTime();
    if (controlType == kFingerControl && mainCamera) {
        const engine::Vec2 p = Input::PointerPosition();
        const Vec3 w = mainCamera->ScreenToWorldPoint({p.x, p.y, 0});
        endX = w.x;
        endY = w.y;
        offsetX = endX - startX;
        offsetY = endY - startY;
        // std::clamp needs its low limit not to exceed the high one. The max and min keep that
        // true even if the bounds cross: with left 3 and right 1, the range shrinks to the single
        // value 3.
        const Vec3 target{std::clamp(endX, planeBoundsLeft, std::max(planeBoundsLeft, planeBoundsRight)),
                          std::clamp(endY + kFingerLift, std::min(boundDown, boundUp), boundUp), 0};
        root.SetPosition(engine::Lerp(root.Position(), target, kFingerFollow * dt));
    } else if (controlType == kParallelControl) {
        const engine::Vec2 p = Input::PointerPosition();
        // Dividing by the screen height makes a drag count the same at any resolution: 96 pixels
        // of 1920 and 64 of 1280 both give 0.05 before the gain. The fallback of 1 avoids dividing
        // by zero.
        const float screenHeight = Input::ScreenSize().y > 0 ? Input::ScreenSize().y : 1;
        endX = p.x;
        endY = p.y;
        offsetX = (endX - startX) / screenHeight * kParallelGain;
        offsetY = (endY - startY) / screenHeight * kParallelGain;
        const Vec3 at = root.Position();
        // The offset is already one frame's movement, so it is not multiplied by the frame time.
        // Sideways movement is scaled by kParallelBlend, vertical movement is applied in full.
        root.SetPosition(
            {std::clamp(at.x + kParallelBlend * offsetX, planeBoundsLeft, std::max(planeBoundsLeft, planeBoundsRight)),
             std::clamp(at.y + offsetY, std::min(boundDown, boundUp), boundUp), 0});
    } else {
        return;  // an unknown scheme leaves the plane where it is
    }
    Bank();
    // Moving the start up to the end turns the next offset into a per-frame difference. Without
    // it, parallel control would add the whole drag again each frame.
    startX = endX;
    startY = endY;
    previousEndX = endX;
}

// Turns the sideways offset into a roll, moving only the share kBankBlend of the way per call so
// that the body does not snap over.
template <class F>
void PlaneManagerOf<F>::Bank() {
    GameObject* body = planeChild.Get();
    if (!body) return;
    const float current = StoredBank(*body);
    // Angles are kept in 0-360, so a tilt to the negative side wraps: a product of -20 becomes
    // 340.
    const float target = engine::Repeat360(offsetX * kBankFactor);
    // DeltaAngle takes the short way round. From 350 to 10 it gives +20, where plain subtraction
    // would give -340 and spin the body backwards.
    float bank = engine::Repeat360(current + engine::DeltaAngle(current, target) * kBankBlend);
    // The limit has to be applied on each side of the wrap. With a limit of 30, an angle of 50
    // becomes 30 and one of 320 becomes 330, which stands for -30.
    if (bank > kBankLimit && bank < 180) bank = kBankLimit;
    if (bank > 180 && bank < 360 - kBankLimit) bank = 360 - kBankLimit;
    Vec3 e = body->LocalEulerAngles();
    body->SetLocalEulerAngles({e.x, bank, e.z});
}

// Takes a single kBankBlend step toward level and is called once per matching release, so one call
// need not bring the body fully upright.
template <class F>
void PlaneManagerOf<F>::EaseBankHalfway() {
    GameObject* body = planeChild.Get();
    if (!body || StoredBank(*body) == 0) return;
    const float current = StoredBank(*body);
    Vec3 e = body->LocalEulerAngles();
    body->SetLocalEulerAngles({e.x, engine::Repeat360(current + engine::DeltaAngle(current, 0) * kBankBlend), e.z});
}

template <class F>
void PlaneManagerOf<F>::HandleRelease() {
    typename F::Popups* popups = F::Popups::Instance();
    if (bossTimePart) {
        if (popups) popups->NormalDialog();
        return;
    }
    releasedItem = RaycastFunction(Input::PointerPosition());
    pressedAndHold = false;
    // Cancels a return to normal speed still waiting from the press, so a quick tap cannot speed
    // time up after the pointer has gone. While dontSlowTime is set, normalTime is left as it was.
    if (dontSlowTime == 0) {
        normalTime = false;
        StopRoutine(kNormalTime);
    }
    // A tap counts only if it ends on the item where it began; sliding off a control type cancels
    // the choice. Two empty names also match, in which case only the bank is eased.
    if (clickedItem == releasedItem) {
        GameObject* marker = engine::FindPath("MenuHolder/Menu/ControlsSelection");
        if (releasedItem == "ControlsType1") {
            controlType = kFingerControl;
            if (marker) marker->SetLocalPosition({-kControlsMarkerX, 0, -0.1f});
        } else if (releasedItem == "ControlsType2") {
            controlType = kParallelControl;
            if (marker) marker->SetLocalPosition({kControlsMarkerX, 0, -0.1f});
        }
        EaseBankHalfway();
    }
    if (gameActive) {
        previousEndX = 0;
        startX = endX = startY = endY = 0;
        // Lifting the pointer in active flight slows time instead of stopping it. It needs a
        // flight that was shooting, permission from CanSlowTime and no open menu. isShooting is
        // left on.
        if (isShooting && dontSlowTime == 0 && !menuIsActive) {
            if (typename F::Hud* hud = F::Hud::Instance()) hud->normalTime = false;
            menuIsActive = false;
            Time::SetTimeScale(kSlowTimeScale);
            ++slowTimeEntries;
            if (popups) popups->ShowSlowTimeScreen();
        }
    }
}

// Picks through the interface camera, not the one that follows the plane. Without a physics world
// or that camera the name is empty, which matches no icon or control.
template <class F>
std::string PlaneManagerOf<F>::RaycastFunction(engine::Vec2 screenPosition) const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    const engine::Camera* camera = guiCamera.Get();
    if (!physics || !camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    return physics->PickName(ray.origin, ray.direction, kPickDistance);
}

// ---------------------------------------------------------------- starting the flight

template <class F>
void PlaneManagerOf<F>::StartFromCircle(GameObject& circle) {
    // Runs once the start circle is tapped, while the circle is still on screen.
    PlayCue(Cue::Stop_CloudsPassing);
    F::Level::checkpoint = false;
    // The pick box goes off at once because the circle stays active for another 1.6 s, and a
    // second tap in that time would start the flight again.
    if (auto* box = circle.GetComponent<engine::PickBox>()) box->SetEnabled(false);
    if (auto* animation = circle.GetComponent<engine::Animation>()) animation->Play(kStartCircleDisappear);
    if (typename F::Popups* popups = F::Popups::Instance()) popups->StartRoutine(kResume);
    Invoke(kStartCircleDissapear, kCircleDisappearDelay);
    StartPlaying();
}

template <class F>
void PlaneManagerOf<F>::StartCircleDissapear() {
    if (GameObject* circle = engine::FindObject("StartCircleHolder")) circle->SetActive(false);
}

// Opens the flight: steering, scrolling and shooting are enabled together, and popup type 0 makes
// the back key mean pause. Slowing time stays blocked for another half second, so an early release
// does not trigger it.
template <class F>
void PlaneManagerOf<F>::StartPlaying() {
    ResetCoordinates();
    PlayCue(Cue::Play_GameplayMusic);
    gameActive = true;
    F::Scroll::canMove = true;
    if (GameObject* clouds = engine::FindObject("ShopAndClouds")) {
        if (GameObject* first = clouds->Child(0))
            if (auto* animation = first->GetComponent<engine::Animation>()) animation->Play();
        engine::Destroy(clouds, kShopAndCloudsLifetime);
    }
    isShooting = true;
    F::Popups::popupType = 0;
    Invoke(kCanSlowTime, kCanSlowTimeDelay);
}

// Only the value 1 is cleared; any other value is left alone, so a late Invoke cannot override it.
template <class F>
void PlaneManagerOf<F>::CanSlowTime() {
    if (dontSlowTime == 1) dontSlowTime = 0;
}

// The wait gives a release the chance to cancel. Full speed returns only if the pointer is still
// down when it ends.
template <class F>
engine::Routine PlaneManagerOf<F>::NormalTime(float time) {
    co_await engine::Wait(time);
    if (!pressedAndHold) co_return;
    normalTime = true;
    Time::SetTimeScale(1);
    if (typename F::Popups* popups = F::Popups::Instance()) popups->ShowMenu();
}

// Unlike NormalTime, this neither waits nor checks the pointer, so the flight returns to full
// speed even with no finger on the screen.
template <class F>
void PlaneManagerOf<F>::NormalTimeAfterWeaponUse() {
    normalTime = true;
    if (typename F::Hud* hud = F::Hud::Instance()) StartRoutine(hud->NormalTime(), "InterfaceNormalTime");
    Time::SetTimeScale(1);
    menuIsActive = false;
    if (typename F::Popups* popups = F::Popups::Instance()) popups->ShowMenu();
    F::Popups::popupType = 0;
}

template <class F>
void PlaneManagerOf<F>::ForceGameActive() {
    gameActive = true;
    normalTime = true;
    menuIsActive = false;
}

// ---------------------------------------------------------------- destruction and revival

template <class F>
void PlaneManagerOf<F>::DisablePlayer() {
    // Clearing gameActive stops steering at once, and with the collider off the plane makes no new
    // contacts. EnablePlayer and then MoveAndBlink undo all of this.
    isShooting = false;
    gameActive = false;
    if (auto* collider = RootCollider(gameObject())) collider->SetEnabled(false);
    if (GameObject* holder = PlaneBodyHolder())
        if (GameObject* shadow = holder->Find("PlaneShadow"))
            if (auto* r = shadow->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
}

// Restores only the shadow itself; control and the collider come back later, at the end of
// MoveAndBlink. Setting dontSlowTime blocks slow time and pausing until then.
template <class F>
void PlaneManagerOf<F>::EnablePlayer() {
    if (GameObject* holder = PlaneBodyHolder())
        if (GameObject* shadow = holder->Find("PlaneShadow"))
            if (auto* r = shadow->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(true);
    dontSlowTime = 1;
    StartRoutine(kMoveAndBlink);
    PlayCue(Cue::Play_PlaneResurrect);
}

// Brings the plane back in three stages: it flies in and blinks for about 3 s, then takes control
// again, and one second later can be hit.
template <class F>
engine::Routine PlaneManagerOf<F>::MoveAndBlink() {
    GameObject& root = gameObject();
    const Vec3 rig = cameraParent ? cameraParent->Position() : root.Position();
    // With the rig at y 100 the plane starts at 77 and rises to 92, which is 8 below the rig.
    // Without a rig its own position serves as the reference.
    root.SetPosition({rig.x, rig.y - kReviveBelowCamera, root.Position().z});
    const Vec3 target = root.Position() + Vec3{0, kReviveRise, 0};
    GameObject* holder = PlaneBodyHolder();
    if (GameObject* body = planeChild.Get()) {
        body->SetActive(true);
        // The death clip faded the body out and hid the propeller; the new plane is whole again.
        if (auto* look = body->GetComponent<engine::SpriteRenderer>()) look->color.a = 1;
    }
    if (GameObject* propeller = holder ? holder->Find("Propeller") : nullptr) propeller->SetActive(true);
    GameObject* elipse = holder ? holder->Find("Elipse") : nullptr;
    GameObject* guns = holder ? holder->Find("GunsHolder") : nullptr;
    if (elipse) elipse->SetActive(true);
    if (guns) guns->SetActive(true);

    // What blinks: the body's renderer, and the halo and fitted gun groups as whole objects.
    engine::Ref<engine::SpriteRenderer> bodyRenderer(planeChild ? planeChild->GetComponent<engine::SpriteRenderer>()
                                                                : nullptr);
    // Held as references and tested at each use, because the routine spans many frames and an
    // object may be destroyed between them. Gun groups that are not fitted are null and are
    // skipped.
    std::vector<engine::Ref<GameObject>> blinking;
    for (GameObject* o : {elipse, activeMainGuns.Get(), activeWingGuns.Get(), activeSideGuns.Get()})
        if (o) blinking.emplace_back(o);
    auto show = [&](bool visible) {
        if (auto* r = bodyRenderer.Get()) r->SetEnabled(visible);
        for (auto& o : blinking)
            if (o) o->SetActive(visible);
    };

    int counter = 0;
    // The blink opens with a hidden phase: five frames hidden, then five shown, and so on.
    bool visible = false;
    float t = 0;
    co_await engine::NextFrame();
    while (t < 1) {
        if (root.Position() != target) root.SetPosition(engine::MoveTowards(root.Position(), target, kReviveStep));
        show(visible);
        if (++counter == kBlinkPhaseFrames) {
            counter = 0;
            visible = !visible;
        }
        // Progress follows the time scale while the rise goes by frames. At 60 frames a second and
        // normal speed, t reaches 1 after about 180 frames.
        t += Time::DeltaTime() / kReviveSeconds;
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    // The loop can end in a hidden phase, so everything is shown again before the player takes
    // over.
    show(true);
    menuIsActive = false;
    isShooting = true;
    gameActive = true;
    // Lifts the block that EnablePlayer set, with the same half-second grace as at the first
    // start.
    Invoke(kCanSlowTime, kCanSlowTimeDelay);
    normalTime = true;
    ResetCoordinates();
    // The player can already steer and shoot here, but has one more second to move clear before
    // contacts count.
    co_await engine::Wait(kColliderBackAfter);
    if (auto* collider = RootCollider(root)) collider->SetEnabled(true);
}

// The engine reports contacts to the controller's object, while the plane class decides what they
// mean. With no plane instance the contact is dropped.
template <class F>
void PlaneManagerOf<F>::OnTriggerEnter(engine::Collider& other) {
    if (Plane* plane = Plane::Instance()) plane->ContactEnter(other);
}

template <class F>
void PlaneManagerOf<F>::OnTriggerExit(engine::Collider& other) {
    if (Plane* plane = Plane::Instance()) plane->ContactExit(other);
}

// ---------------------------------------------------------------- camera follow

template <class F>
void PlaneManagerOf<F>::LateUpdate() {
    // Follows sideways only; the rig's y and z are written back unchanged. With no offset and no
    // finger movement it returns early, so the camera rests.
    GameObject* rig = cameraParent.Get();
    if (!rig) return;
    const Vec3 at = rig->Position();
    float targetX;
    if (offsetX != 0)
        targetX = at.x + offsetX * kCameraGain;
    else if (controlType == kFingerControl && endX - previousEndX != 0)
        targetX = at.x + (endX - previousEndX) / kCameraFingerDivisor;
    else
        return;
    // Eases toward the target and then clamps, so the view stays inside the level. If the level is
    // narrower than the view, say limits of 2 and -2, the max pins the camera at 2 and keeps the
    // clamp valid.
    const float x = std::clamp(engine::Lerp(at.x, targetX, kCameraBlend * Time::DeltaTime()), cameraMin,
                               std::max(cameraMin, cameraMax));
    rig->SetPosition({x, at.y, at.z});
}

// Both families are compiled here; the firing side names its members in PlaneWeapons.cpp.
template class PlaneManagerOf<MainFlight>;
// The template bodies are visible only in the .cpp files, so a family needs an explicit
// instantiation here before other code can link to these members.
template class PlaneManagerOf<TutorialFlight>;

namespace {
// Runs during static initialization, before the game asks for the type by name. Only PlaneManager
// is registered here, not the TutorialFlight controller.
const engine::Register<PlaneManager> kRegister = PlaneManager::Registration("PlaneManager");
}

}  // namespace mokiri
