/*
 * Runs a pooled shot from two flags inside Update, written once as a template for both flight
 * families. A launch request set from outside is consumed there; the shot is then placed, climbs
 * frame by frame and goes back to rest above the upper bound. A frame without a flight controller
 * returns early, so a pending request simply waits.
 */
#include "game/combat/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "game/combat/ShotParts.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Shot> BulletOf<F>::Registration(std::string_view name) {
    using Self = BulletOf<F>;
    engine::Register<Shot> r(name);
    r.Static("speed", &speed)
        .Field("available", &Self::available)
        .Field("initialized", &Self::initialized)
        .Op("PlayBulletLaunchAnimation", &Self::PlayBulletLaunchAnimation);
    return r;
}
template <class F>
void BulletOf<F>::PlayBulletLaunchAnimation() {
    engine::GameObject& self = gameObject();
    shot::PlayLaunch(self.Child(0));
    shot::PlayLaunch(self.Child(1));
}

template <class F>
void BulletOf<F>::Update() {
    const auto* plane = F::Controller::Instance();
    if (!plane) return;  // no playfield to fly in
    engine::GameObject& self = gameObject();

    // The launch and the first step share a frame, so a shot never sits still at the muzzle.
    if (available && initialized) {
        available = false;
        initialized = false;
        // Without a fire point the shot still launches, from wherever it rests.
        if (const engine::GameObject* fire = plane->firePosition.Get()) self.SetPosition(fire->Position());
        PlayBulletLaunchAnimation();
    }

    // The height is tested before the step, so a shot overshoots the bound by up to one step and
    // parks on the next frame: at speed 70 a 0.02 s frame climbs 1.4 units.
    if (self.Position().y > plane->boundUp) {
        available = true;
        self.SetLocalPosition(shot::kParkedLocalPosition);
        shot::RestoreHitPart(self.Child(0));
        shot::RestoreHitPart(self.Child(1));
    } else if (!available) {
        self.Translate({0, static_cast<float>(speed) * engine::Time::DeltaTime(), 0}, engine::Space::Self);
    }
}

template class BulletOf<MainFlight>;
template class BulletOf<TutorialFlight>;

namespace {
const engine::Register<Bullet> kRegister = Bullet::Registration("Bullet");
}

}  // namespace mokiri
