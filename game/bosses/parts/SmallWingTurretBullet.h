#pragma once
// A boss turret's shot: a copy of the turret's bullet template, launched from the barrel at the
// point where the plane is then (nearer the camera by 15), and flown straight on at a speed that
// depends on the boss level and on whether it flies up the screen. It is removed once it has
// dropped out of view below the camera, or at once when the plane it hit sends "ResetBullet".
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class SmallWingTurretBulletOf : public engine::Component {
public:
    using BossShot = typename F::BossShot;
    static engine::Register<BossShot> Registration(std::string_view name);

    static constexpr engine::Vec3 kAimOffset{0, 0, -15};
    /// Added to the speed of a shot that climbs: tank stages (every third) and the others.
    static constexpr float kClimbTankStage = 6, kClimbOtherStage = 3;
    static constexpr int kTankStageEvery = 3;
    /// Below the camera by more than this and out of view, a shot is gone for good.
    static constexpr float kGoneBelow = 12;
    static constexpr double kDisableDelay = 7;

    /// Shared by every turret of the family; each sets it from its boss level when it starts.
    static inline float speed = 5.0f;

    bool available = true;
    bool initialized = false;  // the pooled-shot flag; boss turrets launch their copies directly
    engine::Vec3 direction;
    int damage = 0;
    engine::Ref<engine::GameObject> mainCameraPosition;
    float distance = 0;
    engine::Vec3 targetPosition;
    float actualSpeed = 0;

    void FireBullet();
    engine::Routine BulletFired();
    void DisableBullet() {}  // scheduled by every launch; there is nothing left for it to do
    void ResetBullet();

    /// The speed of a flight from `from` to `aim` on `stage`.
    static float SpeedFor(engine::Vec3 from, engine::Vec3 aim, int stage);

protected:
    void Start() override;
    void Update() override;
    void OnBecameVisible() override { inView_ = true; }
    void OnBecameInvisible() override { inView_ = false; }

private:
    bool inView_ = false;
};

class SmallWingTurretBullet final : public SmallWingTurretBulletOf<MainFlight> {};

}  // namespace mokiri
