/*
 * Flies a pooled enemy shot. The firing unit writes enemyPosition and raises initialized; Update
 * sees the request while the bullet rests, and Launch fixes the course once, so the shot does not
 * follow the plane afterwards. Later frames move it along that course until it is too far from the
 * camera and ResetBullet returns it to rest.
 */
#include "game/combat/EnemyBullet.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::EnemyShot> EnemyBulletOf<F>::Registration(std::string_view name) {
    using Self = EnemyBulletOf<F>;
    engine::Register<EnemyShot> r(name);
    r.Field("available", &Self::available)
        .Field("initialized", &Self::initialized)
        .Field("speed", &Self::speed)
        .Field("FireStraight", &Self::FireStraight)
        .Field("targetPosition", &Self::targetPosition)
        .Field("enemyPosition", &Self::enemyPosition)
        .Field("directionVector", &Self::directionVector)
        .Field("distance", &Self::distance)
        .Op("ResetBullet", &Self::ResetBullet);
    return r;
}

template <class F>
void EnemyBulletOf<F>::Update() {
    if (available) {
        if (initialized) Launch();
        return;
    }
    engine::GameObject& self = gameObject();
    // Normalising again here keeps the speed the same whatever Launch did to the vector's length.
    const engine::Vec3 v = FireStraight ? engine::Vec3{0, -1, 0} : directionVector.Normalized();
    self.Translate(v * (static_cast<float>(speed) * engine::Time::DeltaTime()), engine::Space::Self);
    if (const engine::Camera* camera = engine::Camera::Main())
        if (engine::Distance(camera->gameObject().Position().xy(), self.Position().xy()) > kLostDistance) ResetBullet();
}

template <class F>
void EnemyBulletOf<F>::Launch() {
    engine::GameObject& self = gameObject();
    available = false;
    initialized = false;
    // The bullet keeps its own depth and takes only x and y from the unit.
    self.SetPosition({enemyPosition.x, enemyPosition.y, self.Position().z});
    if (FireStraight) return;
    const auto* plane = F::Controller::Instance();
    const engine::Vec3 from = self.Position();
    targetPosition = (plane ? plane->gameObject().Position() : from) + kAimOffset;
    directionVector = targetPosition - from;
    // Measured between two unit vectors, so it lies between 0 and 2 and is not the range to the
    // plane. A value of 0.5 doubles x and y against z, which turns the course closer to the x-y
    // plane.
    distance = (targetPosition.Normalized() - from.Normalized()).Length();
    directionVector = directionVector.Normalized();
    // The x and y of the direction are scaled by that distance, its depth is not; a launch at
    // the aim point itself leaves the direction as it is.
    if (distance > 1e-6f) {
        directionVector.x /= distance;
        directionVector.y /= distance;
    }
}

template <class F>
void EnemyBulletOf<F>::ResetBullet() {
    // A bullet already at rest is left alone, so repeated calls change nothing.
    if (available) return;
    available = true;
    gameObject().SetLocalPosition({0, 0, 0});
}

template class EnemyBulletOf<MainFlight>;
template class EnemyBulletOf<TutorialFlight>;

namespace {
const engine::Register<EnemyBullet> kRegister = EnemyBullet::Registration("EnemyBullet");
}

}  // namespace mokiri
