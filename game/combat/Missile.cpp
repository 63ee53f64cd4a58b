/*
 * Steers a physics body towards a target in fixed steps and counts down its remaining travel. Each
 * step first charges the distance flown to range, then turns the velocity without changing its
 * length, so steering never affects how fast range is used up.
 */
#include "game/combat/Missile.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace mokiri {
namespace {
const engine::Register<Missile> kRegister = engine::Register<Missile>("Missile")
                                                .Field("target", &Missile::target)
                                                .Field("range", &Missile::range)
                                                .Field("rotationRate", &Missile::rotationRate);

/// `v` turned towards the direction of `towards` by at most `maxRadians`, its length kept.
engine::Vec2 RotateTowards(engine::Vec2 v, engine::Vec2 towards, float maxRadians) {
    const float length = v.Length();
    // A vector of almost no length has no usable direction, so the velocity is returned unturned.
    if (length <= 1e-6f || towards.Length() <= 1e-6f) return v;
    const float from = std::atan2(v.y, v.x);
    // The raw difference can go the long way round: from 170 to -170 degrees it is -340, which the
    // loops below bring to +20.
    float delta = std::atan2(towards.y, towards.x) - from;
    while (delta > engine::kPi) delta -= 2 * engine::kPi;
    while (delta < -engine::kPi) delta += 2 * engine::kPi;
    const float turned = from + std::clamp(delta, -maxRadians, maxRadians);
    return {std::cos(turned) * length, std::sin(turned) * length};
}
}  // namespace

void Missile::FixedUpdate() {
    engine::GameObject& self = gameObject();
    auto* body = self.GetComponent<engine::Rigidbody>();
    if (!body) return;
    const float dt = engine::Time::FixedDeltaTime();
    range -= body->velocity.Length() * dt;
    if (range <= 0) engine::Destroy(&self);  // the end of the frame; this step still steers
    // Only x and y count for aiming. At a rotationRate of 90 and a step of 0.02 s, the turn is at
    // most 1.8 degrees.
    if (const engine::GameObject* t = target.Get())
        body->velocity = RotateTowards(body->velocity, (t->Position() - self.Position()).xy(),
                                       rotationRate * dt * kDegToRad);
}

}  // namespace mokiri
