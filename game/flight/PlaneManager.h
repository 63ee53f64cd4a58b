#pragma once
// The plane controller: steering under both control schemes, the playfield, banking, camera
// follow, slow time, the start circle, the back key and the revival fly-in (PlaneManager.cpp);
// and the firing side: loadout by levels, pooled firing and the special weapons
// (PlaneWeapons.cpp).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"
#include "game/flight/Upgrades.h"

namespace engine {
class Camera;
}

namespace mokiri {

template <class F>
class PlaneManagerOf : public engine::Component {
public:
    using Controller = typename F::Controller;
    using Plane = typename F::Plane;

    // Control schemes.
    static constexpr int kFingerControl = 1;
    static constexpr int kParallelControl = 2;

    static constexpr float kFingerFollow = 8;    // per second
    static constexpr float kFingerLift = 4.75f;  // the plane flies this far above the finger
    static constexpr float kParallelGain = 45;   // world units per screen height
    static constexpr float kParallelBlend = 0.97f;
    static constexpr float kBankFactor = -45;  // degrees per unit of offsetX
    static constexpr float kBankLimit = 35;    // degrees either way
    static constexpr float kBankBlend = 0.5f;
    static constexpr float kCameraGain = 5.2f;
    static constexpr float kCameraFingerDivisor = -1.5f;
    static constexpr float kCameraBlend = 3;  // per second
    static constexpr float kSlowTimeScale = 0.1f;
    static constexpr float kPickDistance = 35;
    static constexpr float kPlaneMarginPerAspect = 4;  // plane x range is this × aspect inside the bounds

    // Firing.
    static constexpr float kStartFireRate = 0.425f;
    static constexpr float kFireRateStep = 0.025f;  // per gun level

    static inline int controlType = kFingerControl;
    static inline bool pressedAndHold = false;

    static Controller* Instance();
    /// Fields and operations of both families, for each controller class's own registration.
    static engine::Register<Controller> Registration(std::string_view name);

    // ---- steering, time, flight start (PlaneManager.cpp)
    void StartPlaying();
    void StartCircleDissapear();
    void CanSlowTime();
    engine::Routine NormalTime(float time);
    void NormalTime2() { normalTime = true; }
    void NormalTimeAfterWeaponUse();
    void ForceGameActive();
    bool ReturnGameActive() const { return gameActive; }
    bool ReturnNormalTime() const { return normalTime; }
    bool ReturnMenuIsActive() const { return menuIsActive; }
    int ReturnDontSlowTime() const { return dontSlowTime; }
    void ResetCoordinates();
    void DisablePlayer();
    void EnablePlayer();
    engine::Routine MoveAndBlink();
    /// Name of the first pickable object under a screen point, within kPickDistance; "" if none.
    std::string RaycastFunction(engine::Vec2 screenPosition) const;

    // ---- firing (PlaneWeapons.cpp)
    void DetermineGunsAndArmorLevel();
    void FireBullet();
    void FireWingBullet();
    void FireSideBullet();
    void StartLaser() { StartWeapon(SpecialWeapon::Laser); }
    void StartTesla() { StartWeapon(SpecialWeapon::Tesla); }
    void StartBlades() { StartWeapon(SpecialWeapon::Blades); }
    void StartBomb() { StartWeapon(SpecialWeapon::Bomb); }
    engine::Routine TurnOffWeapon(float time);

    // ---- state (configured fields are set in the scene content)
    engine::Ref<engine::GameObject> planeChild;    // the plane body "MokiriPlane"
    engine::Ref<engine::GameObject> cameraParent;  // the camera rig
    engine::Ref<engine::Camera> guiCamera;
    engine::Ref<engine::Camera> mainCamera;
    float boundLeft = 0, boundRight = 0, boundUp = 0, boundDown = 0;
    float cameraMin = 0, cameraMax = 0;
    float planeBoundsLeft = 0, planeBoundsRight = 0;
    float startX = 0, startY = 0, endX = 0, endY = 0;
    float offsetX = 0, offsetY = 0;
    float previousEndX = 0;
    std::string clickedItem, releasedItem;
    bool gameActive = true;
    bool normalTime = true;
    bool menuIsActive = false;
    int dontSlowTime = 0;
    bool bossTimePart = false;

    bool isShooting = false;
    float fireRate = kStartFireRate, wingFireRate = kStartFireRate, sideFireRate = kStartFireRate;
    float fireRateCounter = 0, wingFireRateCounter = 0, sideFireRateCounter = 0;
    engine::Ref<engine::GameObject> bulletPool, wingBulletPool, sideBulletPool;
    int bulletIndex = 0, wingBulletIndex = 0, sideBulletIndex = 0;
    engine::Ref<engine::GameObject> firePosition, wingFirePosition, sideFirePosition;
    engine::Ref<engine::GameObject> activeMainGuns, activeWingGuns, activeSideGuns;
    engine::Ref<engine::GameObject> weaponLaser, weaponTesla, weaponBlades, weaponBomb;  // configured
    engine::Ref<engine::GameObject> activeWeapon;

    // Counters for the run's summary and the dump; they change nothing in play.
    int shotsFired = 0;
    int slowTimeEntries = 0;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    // The plane's collider sits on this root object; its contacts are the plane body's business.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

protected:  // the tutorial copy builds on these
    engine::Ref<engine::GameObject> boundUpLeft, boundDownRight;

    void ReadBounds();
    virtual void HandleBackKey();
    void HandlePress();
    void Steer();
    void HandleRelease();
    void Bank();
    void EaseBankHalfway();
    void PointerToStartEnd();
    void StartFromCircle(engine::GameObject& circle);
    void FiringStep();
    /// A special weapon from a unit (`fromIcon` false: with its cue and its own running time) or
    /// from its flight icon (no cue, the icon's running time).
    void StartWeapon(SpecialWeapon weapon, bool fromIcon = false);
    engine::GameObject* WeaponObject(SpecialWeapon weapon) const;
    float WeaponTime(SpecialWeapon weapon, bool fromIcon) const;
    /// Hands out the next pooled bullet of a gun; true when one launched.
    bool HandOut(engine::GameObject* pool, int& index);
    engine::GameObject* PlaneRoot() const { return &gameObject(); }
    engine::GameObject* PlaneBodyHolder() const;  // the plane root's first child
};

class PlaneManager final : public PlaneManagerOf<MainFlight> {};

}  // namespace mokiri
