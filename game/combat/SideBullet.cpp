/*
 * Moves a pooled pair of shots through rest, launch, flight and recycling, all decided in Update.
 * A pair rests while available is true, a launch request arrives as initialized, and Recycle makes
 * the pair available again. Holders carry the movement while the beads inside them only turn, so
 * turning a bead doesn't bend its path.
 */
#include "game/combat/SideBullet.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/combat/ShotParts.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::SideShot> SideBulletOf<F>::Registration(std::string_view name) {
    using Self = SideBulletOf<F>;
    engine::Register<SideShot> r(name);
    // Speed is registered as a static: all pairs of one flight family share a single value.
    r.Static("speed", &speed)
        .Field("available", &Self::available)
        .Field("initialized", &Self::initialized)
        .Field("angle", &Self::angle)
        .Field("direction", &Self::direction)
        .Field("minusDirection", &Self::minusDirection)
        .Field("leftBulletHolder", &Self::leftBulletHolder)
        .Field("rightBulletHolder", &Self::rightBulletHolder)
        .Field("leftBullet", &Self::leftBullet)
        .Field("rightBullet", &Self::rightBullet);
    return r;
}
template <class F>
void SideBulletOf<F>::Start() {
    engine::GameObject& self = gameObject();
    leftBulletHolder.Reset(self.Child(0));
    rightBulletHolder.Reset(self.Child(1));
    leftBullet.Reset(leftBulletHolder ? leftBulletHolder->Find("Bullet_L") : nullptr);
    rightBullet.Reset(rightBulletHolder ? rightBulletHolder->Find("Bullet_R") : nullptr);
}

template <class F>
void SideBulletOf<F>::Update() {
    const auto* plane = F::Controller::Instance();
    engine::GameObject* left = leftBulletHolder.Get();
    engine::GameObject* right = rightBulletHolder.Get();
    // A request made while these are missing isn't lost, because initialized is cleared only at
    // launch.
    if (!plane || !left || !right) return;  // no playfield, or a pair without its two halves

    // Both flags are needed, so a request made during flight waits until the pair has been
    // recycled.
    if (available && initialized) {
        available = false;
        initialized = false;
        if (const engine::GameObject* fire = plane->sideFirePosition.Get()) gameObject().SetPosition(fire->Position());
        shot::PlayLaunch(left);
        shot::PlayLaunch(right);
    }

    // Tested before flying, so a pair that is out on both sides is recycled without another move.
    // A resting pair that fails the test does nothing.
    if (left->Position().x < plane->boundLeft && right->Position().x > plane->boundRight)
        Recycle(*left, *right);
    else if (!available)
        Fly(*left, *right);
}

template <class F>
void SideBulletOf<F>::Recycle(engine::GameObject& left, engine::GameObject& right) {
    available = true;
    gameObject().SetLocalPosition(shot::kParkedLocalPosition);
    // The holders drifted apart in flight; without this reset the next launch would start with the
    // old gap.
    left.SetLocalPosition({-kHolderOffset, 0, 0});
    right.SetLocalPosition({kHolderOffset, 0, 0});
    shot::RestoreHitPart(&left);
    shot::RestoreHitPart(&right);
}

template <class F>
void SideBulletOf<F>::Fly(engine::GameObject& left, engine::GameObject& right) {
    const float radians = angle * kDegreesToRadians;
    // At 60 degrees the right half flies along (0.5, 0.866) and the left along (-0.5, 0.866).
    // Worked out every frame, so a change of angle takes effect in flight.
    direction = engine::Vec3{std::cos(radians), std::sin(radians), 0}.Normalized();
    minusDirection = {-direction.x, direction.y, direction.z};

    // Absolute turns: the beads point along their diagonals whatever the pool's own rotation.
    if (engine::GameObject* bead = leftBullet.Get()) bead->SetEulerAngles({0, 0, 90 - angle});
    if (engine::GameObject* bead = rightBullet.Get()) bead->SetEulerAngles({0, 0, angle - 90});

    const float step = static_cast<float>(speed) * engine::Time::DeltaTime();
    right.Translate(direction * step, engine::Space::Self);
    left.Translate(minusDirection * step, engine::Space::Self);
}

// The member templates are defined in this file, so both families are instantiated here for other
// files to link against.
template class SideBulletOf<MainFlight>;
template class SideBulletOf<TutorialFlight>;

namespace {
const engine::Register<SideBullet> kRegister = SideBullet::Registration("SideBullet");
}

}  // namespace mokiri
