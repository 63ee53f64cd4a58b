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
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/GameManager.h"
#include "game/flight/Interface.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PrefKeys.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/PopUpHandler.h"
#include "game/services/AdsManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using engine::Input;
using engine::Time;
using engine::Vec3;

namespace {
const engine::Register<PlaneManager> kRegister = engine::Register<PlaneManager>("PlaneManager")
                                                     .Static("controlType", &PlaneManager::controlType)
                                                     .Static("pressedAndHold", &PlaneManager::pressedAndHold)
                                                     .Field("cameraParent", &PlaneManager::cameraParent)
                                                     .Field("guiCamera", &PlaneManager::guiCamera)
                                                     .Field("mainCamera", &PlaneManager::mainCamera)
                                                     .Field("weaponLaser", &PlaneManager::weaponLaser)
                                                     .Field("weaponTesla", &PlaneManager::weaponTesla)
                                                     .Field("weaponBlades", &PlaneManager::weaponBlades)
                                                     .Field("weaponBomb", &PlaneManager::weaponBomb)
                                                     .Field("boundLeft", &PlaneManager::boundLeft)
                                                     .Field("boundRight", &PlaneManager::boundRight)
                                                     .Field("boundUp", &PlaneManager::boundUp)
                                                     .Field("boundDown", &PlaneManager::boundDown)
                                                     .Field("offsetX", &PlaneManager::offsetX)
                                                     .Field("offsetY", &PlaneManager::offsetY)
                                                     .Field("gameActive", &PlaneManager::gameActive)
                                                     .Field("normalTime", &PlaneManager::normalTime)
                                                     .Field("menuIsActive", &PlaneManager::menuIsActive)
                                                     .Field("dontSlowTime", &PlaneManager::dontSlowTime)
                                                     .Field("bossTimePart", &PlaneManager::bossTimePart)
                                                     .Field("isShooting", &PlaneManager::isShooting)
                                                     .Field("fireRate", &PlaneManager::fireRate)
                                                     .Field("wingFireRate", &PlaneManager::wingFireRate)
                                                     .Field("sideFireRate", &PlaneManager::sideFireRate)
                                                     .Field("clickedItem", &PlaneManager::clickedItem)
                                                     .Field("releasedItem", &PlaneManager::releasedItem)
                                                     .Field("shotsFired", &PlaneManager::shotsFired)
                                                     .Field("slowTimeEntries", &PlaneManager::slowTimeEntries)
                                                     .Op("StartPlaying", &PlaneManager::StartPlaying)
                                                     .Op("StartCircleDissapear", &PlaneManager::StartCircleDissapear)
                                                     .Op("CanSlowTime", &PlaneManager::CanSlowTime)
                                                     .Op("NormalTime", &PlaneManager::NormalTime)
                                                     .Op("NormalTime2", &PlaneManager::NormalTime2)
                                                     .Op("NormalTimeAfterWeaponUse",
                                                         &PlaneManager::NormalTimeAfterWeaponUse)
                                                     .Op("ForceGameActive", &PlaneManager::ForceGameActive)
                                                     .Op("ResetCoordinates", &PlaneManager::ResetCoordinates)
                                                     .Op("DisablePlayer", &PlaneManager::DisablePlayer)
                                                     .Op("EnablePlayer", &PlaneManager::EnablePlayer)
                                                     .Op("MoveAndBlink", &PlaneManager::MoveAndBlink)
                                                     .Op("DetermineGunsAndArmorLevel",
                                                         &PlaneManager::DetermineGunsAndArmorLevel)
                                                     .Op("StartLaser", &PlaneManager::StartLaser)
                                                     .Op("StartTesla", &PlaneManager::StartTesla)
                                                     .Op("StartBlades", &PlaneManager::StartBlades)
                                                     .Op("StartBomb", &PlaneManager::StartBomb)
                                                     .Op("TurnOffWeapon", &PlaneManager::TurnOffWeapon);

constexpr float kCircleDisappearDelay = 1.6f;
constexpr double kShopAndCloudsLifetime = 2.0;
constexpr double kCanSlowTimeDelay = 0.5;
constexpr float kControlsMarkerX = 0.25f;
constexpr float kReviveBelowCamera = 23;  // the fly-in starts this far below the camera rig
constexpr float kReviveRise = 15;         // and ends this far above its start
constexpr float kReviveStep = 0.2f;       // units per frame, not scaled by time
constexpr int kBlinkPhaseFrames = 5;
constexpr float kReviveSeconds = 3;
constexpr double kColliderBackAfter = 1.0;

engine::Collider* RootCollider(GameObject& root) { return root.GetComponent<engine::Collider>(); }

/// The stored bank angle in 0-360, as the rotation's Euler y reads.
float StoredBank(const GameObject& body) { return engine::Repeat360(body.LocalEulerAngles().y); }
}  // namespace

PlaneManager* PlaneManager::Instance() { return engine::Instance<PlaneManager>(); }

GameObject* PlaneManager::PlaneBodyHolder() const { return gameObject().Child(0); }

void PlaneManager::Awake() {
    if (GameObject* holder = PlaneBodyHolder()) planeChild.Reset(holder->Find("MokiriPlane"));
    if (!planeChild) engine::Log("PlaneManager: the plane body 'MokiriPlane' is missing under ", gameObject().Name());
}

void PlaneManager::Start() {
    if (!mainCamera) mainCamera.Reset(engine::Camera::Main());
    if (!cameraParent && mainCamera) cameraParent.Reset(mainCamera->gameObject().Parent());
    if (!guiCamera)
        if (GameObject* gui = engine::FindObject("GUICamera")) guiCamera.Reset(gui->GetComponent<engine::Camera>());
    ReadBounds();
    if (mainCamera) {
        const float h = mainCamera->orthographicSize;
        const float a = mainCamera->Aspect();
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
    dontSlowTime = 1;
    engine::Prefs& prefs = engine::Prefs::Current();
    if (prefs.HasKey(keys::kControlType)) controlType = prefs.GetInt(keys::kControlType);
}

void PlaneManager::ReadBounds() {
    // The markers ride on the scroll rig: found once, read every frame.
    if (!boundUpLeft || !boundDownRight)
        if (GameObject* bounds = engine::FindObject("Bounds")) {
            boundUpLeft.Reset(bounds->Find("BoundUpLeft"));
            boundDownRight.Reset(bounds->Find("BoundDownRight"));
        }
    if (GameObject* upLeft = boundUpLeft.Get()) {
        boundLeft = upLeft->Position().x;
        boundUp = upLeft->Position().y;
    }
    if (GameObject* downRight = boundDownRight.Get()) {
        boundRight = downRight->Position().x;
        boundDown = downRight->Position().y;
    }
}

void PlaneManager::Update() {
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

void PlaneManager::HandleBackKey() {
    PopUpHandler* popups = PopUpHandler::Instance();
    if (bossTimePart || (popups && popups->bossDestroyed)) return;
    if (!popups) {
        engine::Log("PlaneManager: nothing to do");
        return;
    }
    switch (PopUpHandler::popupType) {
        case 0:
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

void PlaneManager::PointerToStartEnd() {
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

void PlaneManager::ResetCoordinates() {
    if (controlType == kFingerControl) return;
    const engine::Vec2 p = Input::PointerPosition();
    startX = endX = p.x;
    startY = endY = p.y;
}

void PlaneManager::HandlePress() {
    PopUpHandler* popups = PopUpHandler::Instance();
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
        if (!activeWeapon) isShooting = true;
        Interface* hud = Interface::Instance();
        if (hud && !hud->normalTime) {
            if (!menuIsActive) hud->normalTime = true;
            pressedAndHold = true;
            if (!normalTime && !menuIsActive) StartRoutine("NormalTime", 0.01f);
        }
        PointerToStartEnd();
    }
    if (clickedItem == "WeaponLaser" || clickedItem == "WeaponTesla" || clickedItem == "WeaponBlades" ||
        clickedItem == "WeaponBomb") {
        StartWeaponFromIcon(clickedItem);
    } else if (clickedItem == "StartCircleHolder") {
        if (GameObject* circle = engine::FindObject("StartCircleHolder")) StartFromCircle(*circle);
    }
}

void PlaneManager::Steer() {
    GameObject& root = gameObject();
    const float dt = Time::DeltaTime();
    if (controlType == kFingerControl && mainCamera) {
        const engine::Vec2 p = Input::PointerPosition();
        const Vec3 w = mainCamera->ScreenToWorldPoint({p.x, p.y, 0});
        endX = w.x;
        endY = w.y;
        offsetX = endX - startX;
        offsetY = endY - startY;
        const Vec3 target{std::clamp(endX, planeBoundsLeft, std::max(planeBoundsLeft, planeBoundsRight)),
                          std::clamp(endY + kFingerLift, std::min(boundDown, boundUp), boundUp), 0};
        root.SetPosition(engine::Lerp(root.Position(), target, kFingerFollow * dt));
    } else if (controlType == kParallelControl) {
        const engine::Vec2 p = Input::PointerPosition();
        const float screenHeight = Input::ScreenSize().y > 0 ? Input::ScreenSize().y : 1;
        endX = p.x;
        endY = p.y;
        offsetX = (endX - startX) / screenHeight * kParallelGain;
        offsetY = (endY - startY) / screenHeight * kParallelGain;
        const Vec3 at = root.Position();
        root.SetPosition(
            {std::clamp(at.x + kParallelBlend * offsetX, planeBoundsLeft, std::max(planeBoundsLeft, planeBoundsRight)),
             std::clamp(at.y + offsetY, std::min(boundDown, boundUp), boundUp), 0});
    } else {
        return;  // an unknown scheme leaves the plane where it is
    }
    Bank();
    startX = endX;
    startY = endY;
    previousEndX = endX;
}

void PlaneManager::Bank() {
    GameObject* body = planeChild.Get();
    if (!body) return;
    const float current = StoredBank(*body);
    const float target = engine::Repeat360(offsetX * kBankFactor);
    float bank = engine::Repeat360(current + engine::DeltaAngle(current, target) * kBankBlend);
    if (bank > kBankLimit && bank < 180) bank = kBankLimit;
    if (bank > 180 && bank < 360 - kBankLimit) bank = 360 - kBankLimit;
    Vec3 e = body->LocalEulerAngles();
    body->SetLocalEulerAngles({e.x, bank, e.z});
}

void PlaneManager::EaseBankHalfway() {
    GameObject* body = planeChild.Get();
    if (!body || StoredBank(*body) == 0) return;
    const float current = StoredBank(*body);
    Vec3 e = body->LocalEulerAngles();
    body->SetLocalEulerAngles({e.x, engine::Repeat360(current + engine::DeltaAngle(current, 0) * kBankBlend), e.z});
}

void PlaneManager::HandleRelease() {
    PopUpHandler* popups = PopUpHandler::Instance();
    if (bossTimePart) {
        if (popups) popups->NormalDialog();
        return;
    }
    releasedItem = RaycastFunction(Input::PointerPosition());
    pressedAndHold = false;
    if (dontSlowTime == 0) {
        normalTime = false;
        StopRoutine("NormalTime");
    }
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
        if (isShooting && dontSlowTime == 0 && !menuIsActive) {
            if (Interface* hud = Interface::Instance()) hud->normalTime = false;
            menuIsActive = false;
            Time::SetTimeScale(kSlowTimeScale);
            ++slowTimeEntries;
            if (popups) popups->ShowSlowTimeScreen();
        }
    }
}

std::string PlaneManager::RaycastFunction(engine::Vec2 screenPosition) const {
    engine::PhysicsWorld* physics = engine::PhysicsWorld::Current();
    const engine::Camera* camera = guiCamera.Get();
    if (!physics || !camera) return {};
    const engine::Ray ray = camera->ScreenPointToRay(screenPosition);
    return physics->PickName(ray.origin, ray.direction, kPickDistance);
}

// ---------------------------------------------------------------- starting the flight

void PlaneManager::StartFromCircle(GameObject& circle) {
    PlayCue(Cue::Stop_CloudsPassing);
    LevelGenerator::checkpoint = false;
    if (auto* box = circle.GetComponent<engine::PickBox>()) box->SetEnabled(false);
    if (auto* animation = circle.GetComponent<engine::Animation>()) animation->Play("StartCircleDisappear_Animation");
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->StartRoutine("Resume");
    Invoke("StartCircleDissapear", kCircleDisappearDelay);
    StartPlaying();
}

void PlaneManager::StartCircleDissapear() {
    if (GameObject* circle = engine::FindObject("StartCircleHolder")) circle->SetActive(false);
}

void PlaneManager::StartPlaying() {
    ResetCoordinates();
    PlayCue(Cue::Play_GameplayMusic);
    gameActive = true;
    GameManager::canMove = true;
    if (GameObject* clouds = engine::FindObject("ShopAndClouds")) {
        if (GameObject* first = clouds->Child(0))
            if (auto* animation = first->GetComponent<engine::Animation>()) animation->Play();
        engine::Destroy(clouds, kShopAndCloudsLifetime);
    }
    isShooting = true;
    PopUpHandler::popupType = 0;
    Invoke("CanSlowTime", kCanSlowTimeDelay);
}

void PlaneManager::CanSlowTime() {
    if (dontSlowTime == 1) dontSlowTime = 0;
}

engine::Routine PlaneManager::NormalTime(float time) {
    co_await engine::Wait(time);
    if (!pressedAndHold) co_return;
    normalTime = true;
    Time::SetTimeScale(1);
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowMenu();
}

void PlaneManager::NormalTimeAfterWeaponUse() {
    normalTime = true;
    if (Interface* hud = Interface::Instance()) StartRoutine(hud->NormalTime(), "InterfaceNormalTime");
    Time::SetTimeScale(1);
    menuIsActive = false;
    if (PopUpHandler* popups = PopUpHandler::Instance()) popups->ShowMenu();
    PopUpHandler::popupType = 0;
}

void PlaneManager::ForceGameActive() {
    gameActive = true;
    normalTime = true;
    menuIsActive = false;
}

// ---------------------------------------------------------------- destruction and revival

void PlaneManager::DisablePlayer() {
    isShooting = false;
    gameActive = false;
    if (auto* collider = RootCollider(gameObject())) collider->SetEnabled(false);
    if (GameObject* holder = PlaneBodyHolder())
        if (GameObject* shadow = holder->Find("PlaneShadow"))
            if (auto* r = shadow->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(false);
}

void PlaneManager::EnablePlayer() {
    if (GameObject* holder = PlaneBodyHolder())
        if (GameObject* shadow = holder->Find("PlaneShadow"))
            if (auto* r = shadow->GetComponent<engine::SpriteRenderer>()) r->SetEnabled(true);
    dontSlowTime = 1;
    StartRoutine("MoveAndBlink");
    PlayCue(Cue::Play_PlaneResurrect);
}

engine::Routine PlaneManager::MoveAndBlink() {
    GameObject& root = gameObject();
    const Vec3 rig = cameraParent ? cameraParent->Position() : root.Position();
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
    std::vector<engine::Ref<GameObject>> blinking;
    for (GameObject* o : {elipse, activeMainGuns.Get(), activeWingGuns.Get(), activeSideGuns.Get()})
        if (o) blinking.emplace_back(o);
    auto show = [&](bool visible) {
        if (auto* r = bodyRenderer.Get()) r->SetEnabled(visible);
        for (auto& o : blinking)
            if (o) o->SetActive(visible);
    };

    int counter = 0;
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
        t += Time::DeltaTime() / kReviveSeconds;
        if (t >= 1) break;
        co_await engine::NextFrame();
    }
    show(true);
    menuIsActive = false;
    isShooting = true;
    gameActive = true;
    Invoke("CanSlowTime", kCanSlowTimeDelay);
    normalTime = true;
    ResetCoordinates();
    co_await engine::Wait(kColliderBackAfter);
    if (auto* collider = RootCollider(root)) collider->SetEnabled(true);
}

void PlaneManager::OnTriggerEnter(engine::Collider& other) {
    if (MokiriPlane* plane = MokiriPlane::Instance()) plane->ContactEnter(other);
}

void PlaneManager::OnTriggerExit(engine::Collider& other) {
    if (MokiriPlane* plane = MokiriPlane::Instance()) plane->ContactExit(other);
}

// ---------------------------------------------------------------- camera follow

void PlaneManager::LateUpdate() {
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
    const float x = std::clamp(engine::Lerp(at.x, targetX, kCameraBlend * Time::DeltaTime()), cameraMin,
                               std::max(cameraMin, cameraMax));
    rig->SetPosition({x, at.y, at.z});
}

}  // namespace mokiri
