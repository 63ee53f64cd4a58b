#pragma once
// The boss controller, one design for the plane, the ship and the tank (BossPlane.h, BossShip.h,
// BossTank.h): each kind's class is the template below given its kind's BossDesign row. It owns
// the fight once the level generator has activated the boss: the arrival at the boss's scroll
// speed, riding along with the camera, the health (the sum of the parts' health, raised with the
// stage), the health bar, the three waves of weapon parts and the boss's end.
//
// How a part finds its controller. Every weapon part sits below the boss root, which carries the
// controller. A part of family F reaches it as `typename F::Boss` (game/flight/Flight.h), which
// is `BossControllerOf<F>` whatever the kind, so the tutorial's parts reach the tutorial's boss:
//   - by its configured reference to the boss root (`engine::Ref<typename F::Boss> bossPlane;`,
//     registered with `.Field("bossPlane", ...)`: a reference to a base type of the component
//     the root carries resolves like any other), or
//   - from its own object: `F::Boss::Of(gameObject())`, the nearest controller at or above it.
// The part then reads and writes the fields below directly (`health`, `bossLevel`,
// `currentWave`, `leftWingCount`, `rightWingCount`, the part-health fields of BossPartHealths,
// already raised when the parts start, since the controller's Start runs first in the batch
// order of the boss template) and calls `SetHealthBar`, `EnableSecondWave`, `EnableThirdWave` and
// `DestroyBoss`.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/bosses/BossDesign.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class BossControllerOf : public engine::Component, public BossPartHealths {
public:
    using Boss = typename F::Boss;

    static constexpr int kFactorX = -20;   // health per main-gun upgrade level of the player
    static constexpr int kFactorY = 1300;  // base health added to every part
    static constexpr int kTintFromStage = 10;
    static constexpr float kWaveDelay = 0.75f;
    static constexpr float kArrivalWait = 1.0f;
    static constexpr float kSpeedStep = 0.2f;  // per frame, as the scroll rig's other glides
    static constexpr float kWreckScrollSpeed = 4.5f;
    static constexpr float kWreckPushZ = 5.0f;

    explicit BossControllerOf(const BossDesign& design) : design_(&design) {}

    /// The fields and operations every kind registers, its own part-health fields among them.
    template <class T>
    static engine::Register<T> Registration(std::string_view name, const BossDesign& design);

    /// The controller of the boss `part` belongs to: the nearest at or above it, or null.
    static Boss* Of(const engine::GameObject& part);

    const BossDesign& Design() const { return *design_; }

    // ---- configured
    int availableTerrainType = -1;
    float bgMovingSpeed = 4.0f;
    /// What is left of the boss: the sum of its parts' health, lowered by the parts as they are hit.
    int health = 0;
    int bossLevel = 1;
    /// The weapon parts of each boss level in wave order: first wave, second wave, main gun.
    std::vector<engine::Ref<engine::GameObject>> TurretsLevel1, TurretsLevel2, TurretsLevel3;
    // ---- set at start
    int turretsFirstWave = 0, turretsSecondWave = 0, turretsThirdWave = 0;
    /// Parts of the running wave still alive; the parts count it down and call the next wave at 0.
    int currentWave = 0;
    /// Second-wave parts still alive on each wing; the wing parts count them down.
    int leftWingCount = 0, rightWingCount = 0;
    int cameraOffsetY = 0;
    bool bossCanMove = false;
    engine::Ref<engine::GameObject> camera;
    float healthFillRate = 1.0f;
    int healthStart = 0;
    engine::Ref<engine::GameObject> healthBar;
    int factorX = kFactorX, factorY = kFactorY;

    // ---- operations (all callable by name)
    /// Tells the level generator the ground this boss fights over.
    void GetAvailableTerrainType();
    /// The boss is activated: it brings the scroll to its speed, then is placed on screen.
    void AdjustSpeed();
    /// The level generator has placed the boss: from now on it rides along with the camera.
    void SetCameraOffsetY();
    /// The first wave wakes (an animation event of the body, through BossReady).
    void FireAway();
    /// The last part of the first (second) wave died: the next wave wakes 0.75 s later.
    void EnableSecondWave();
    void EnableThirdWave();
    /// `healthFillRate` = health / healthStart, shown by "BossHealthBar".
    void SetHealthBar();
    /// The main gun is destroyed: the boss's end, the warp zone, the stage clear, the next stage.
    void DestroyBoss();
    void StopBossExplosion();
    void BossDestroyed();
    void ResetCameraPosition();
    void StartLoadNewStage();

    /// The parts of the running boss level, in wave order (empty for a level outside 1 to 3).
    const std::vector<engine::Ref<engine::GameObject>>& ActiveParts() const;

protected:
    void Start() override;
    void LateUpdate() override;

    engine::Routine AdjustCameraSpeedForBoss();
    engine::Routine WakeWave(int first, int count);

private:
    /// Raises the part-health fields for the stage and the player's main gun, then sums them up.
    void RaisePartHealths(int stage, int mainGunLevel);
    void Tint();
    void Wake(int first, int count);

    const BossDesign* design_;
};

template <class F>
template <class T>
engine::Register<T> BossControllerOf<F>::Registration(std::string_view name, const BossDesign& design) {
    using Self = BossControllerOf<F>;
    engine::Register<T> r(name);
    r.Field("availableTerrainType", &Self::availableTerrainType)
        .Field("bgMovingSpeed", &Self::bgMovingSpeed)
        .Field("health", &Self::health)
        .Field("bossLevel", &Self::bossLevel)
        .Field("TurretsLevel1", &Self::TurretsLevel1)
        .Field("TurretsLevel2", &Self::TurretsLevel2)
        .Field("TurretsLevel3", &Self::TurretsLevel3)
        .Field("turretsFirstWave", &Self::turretsFirstWave)
        .Field("turretsSecondWave", &Self::turretsSecondWave)
        .Field("turretsThirdWave", &Self::turretsThirdWave)
        .Field("currentWave", &Self::currentWave)
        .Field("leftWingCount", &Self::leftWingCount)
        .Field("rightWingCount", &Self::rightWingCount);
    for (const PartHealthRow& row : design.partHealths) r.Field(row.name, row.field);
    r.Field("mainGunHealth", &BossPartHealths::mainGunHealth)
        .Field("cameraOffsetY", &Self::cameraOffsetY)
        .Field("bossCanMove", &Self::bossCanMove)
        .Field("camera", &Self::camera)
        .Field("healthFillRate", &Self::healthFillRate)
        .Field("healthStart", &Self::healthStart)
        .Field("healthBar", &Self::healthBar)
        .Field("factorX", &Self::factorX)
        .Field("factorY", &Self::factorY)
        .Op("GetAvailableTerrainType", &Self::GetAvailableTerrainType)
        .Op("AdjustSpeed", &Self::AdjustSpeed)
        .Op("AdjustCameraSpeedForBoss", &Self::AdjustCameraSpeedForBoss)
        .Op("SetCameraOffsetY", &Self::SetCameraOffsetY)
        .Op("FireAway", &Self::FireAway)
        .Op("EnableSecondWave", &Self::EnableSecondWave)
        .Op("EnableThirdWave", &Self::EnableThirdWave)
        .Op("SetHealthBar", &Self::SetHealthBar)
        .Op("DestroyBoss", &Self::DestroyBoss)
        .Op("StopBossExplosion", &Self::StopBossExplosion)
        .Op("BossDestroyed", &Self::BossDestroyed)
        .Op("ResetCameraPosition", &Self::ResetCameraPosition)
        .Op("StartLoadNewStage", &Self::StartLoadNewStage);
    return r;
}

}  // namespace mokiri
