/*
 * Aims a shot once, flies it frame by frame and decides when its object is destroyed. FireBullet
 * starts the BulletFired routine, which fixes direction and speed before its endless movement
 * loop. Start keeps a reference to the main camera, against which Update measures how far the shot
 * has dropped. No method here changes available, so movement, removal and reset all wait until the
 * launching side has cleared it.
 */
#include "game/bosses/parts/SmallWingTurretBullet.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

namespace {
const engine::ExpectedOperation<SmallWingTurretBullet> kDisableBullet{"DisableBullet"};
}

template <class F>
engine::Register<typename F::BossShot> SmallWingTurretBulletOf<F>::Registration(std::string_view name) {
    using Self = SmallWingTurretBulletOf<F>;
    engine::Register<BossShot> r(name);
    r.Static("speed", &speed)
        .Field("available", &Self::available)
        .Field("initialized", &Self::initialized)
        .Field("direction", &Self::direction)
        .Field("damage", &Self::damage)
        .Field("mainCameraPosition", &Self::mainCameraPosition)
        .Field("distance", &Self::distance)
        .Field("targetPosition", &Self::targetPosition)
        .Field("actualSpeed", &Self::actualSpeed)
        .Op("FireBullet", &Self::FireBullet)
        .Op("BulletFired", &Self::BulletFired)
        .Op("DisableBullet", &Self::DisableBullet)
        .Op("ResetBullet", &Self::ResetBullet);
    return r;
}

template <class F>
float SmallWingTurretBulletOf<F>::SpeedFor(engine::Vec3 from, engine::Vec3 aim, int stage) {
    // A level or falling aim gets the plain speed. With speed at 5, a climbing shot flies at 5 + 6
    // = 11 on stage 3 and at 5 + 3 = 8 on stage 4.
    if (aim.y <= from.y) return speed;
    return speed + (stage % kTankStageEvery == 0 ? kClimbTankStage : kClimbOtherStage);
}

template <class F>
void SmallWingTurretBulletOf<F>::Start() {
    engine::Camera* camera = engine::Camera::Main();
    mainCameraPosition.Reset(camera ? &camera->gameObject() : nullptr);
}

template <class F>
void SmallWingTurretBulletOf<F>::FireBullet() {
    StartRoutine(BulletFired(), "BulletFired");
    Invoke(kDisableBullet, kDisableDelay);
}

template <class F>
engine::Routine SmallWingTurretBulletOf<F>::BulletFired() {
    engine::GameObject& self = gameObject();
    const auto* plane = F::Controller::Instance();
    const engine::Vec3 from = self.Position();
    // With no plane the aim is the shot's own position plus the offset, so the direction becomes
    // (0, 0, -1) with no sideways part.
    targetPosition = (plane ? plane->gameObject().Position() : from) + kAimOffset;
    direction = targetPosition - from;
    // Measured between the two positions scaled to unit length, so it runs from 0 to 2 and is not
    // the gap between the points.
    distance = (targetPosition.Normalized() - from.Normalized()).Length();
    direction = direction.Normalized();
    // Only x and y are scaled, as the enemies' aimed shots are; a shot at its own aim point
    // keeps the direction it has.
    if (distance > 1e-6f) {
        // Below 1 this leans the flight towards x and y, above 1 towards z: (0.6, 0, -0.8) with
        // distance 0.5 becomes (1.2, 0, -0.8). The loop normalizes again, so the speed is
        // unaffected.
        direction.x /= distance;
        direction.y /= distance;
    }
    actualSpeed = SpeedFor(from, targetPosition, F::Level::currentStage);
    for (;;) {
        co_await engine::NextFrame();
        if (available || !self.ActiveInHierarchy()) continue;
        self.Translate(direction.Normalized() * (engine::Time::DeltaTime() * actualSpeed), engine::Space::Self);
    }
}

template <class F>
void SmallWingTurretBulletOf<F>::Update() {
    // inView_ starts false, so a fired shot that has not been seen yet is tested too. With the
    // camera at y 20 it goes once below y 8.
    if (available || inView_) return;
    const engine::GameObject* camera = mainCameraPosition.Get();
    if (camera && gameObject().Position().y < camera->Position().y - kGoneBelow) engine::Destroy(&gameObject());
}

template <class F>
void SmallWingTurretBulletOf<F>::ResetBullet() {
    if (!available) engine::Destroy(&gameObject());
}

template class SmallWingTurretBulletOf<MainFlight>;
template class SmallWingTurretBulletOf<TutorialFlight>;

namespace {
const engine::Register<SmallWingTurretBullet> kRegister = SmallWingTurretBullet::Registration("SmallWingTurretBullet");
}

}  // namespace mokiri
