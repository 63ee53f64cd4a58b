/*
 * Steps an object by its velocity each frame and mirrors it at the borders of a square field,
 * adding up the distance it covers. Awake may first replace the configured start with a random
 * one; Update then carries on from the object's local position.
 */
#include "app/demo/DemoMover.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoMover> kRegister = engine::Register<DemoMover>("DemoMover")
                                                  .Field("velocity", &DemoMover::velocity)
                                                  .Field("halfWidth", &DemoMover::halfWidth)
                                                  .Field("travelled", &DemoMover::travelled)
                                                  .Field("randomSpeed", &DemoMover::randomSpeed);
}  // namespace

void DemoMover::Awake() {
    if (randomSpeed <= 0) return;
    engine::Random& random = engine::Random::Game();
    const float inner = halfWidth * 0.8f;  // clear of the edges, where it would turn at once
    gameObject().SetLocalPosition({random.Range(-inner, inner), random.Range(-inner, inner), 0});
    velocity = {random.Range(-randomSpeed, randomSpeed), random.Range(-randomSpeed, randomSpeed), 0};
}

void DemoMover::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Vec3 p = gameObject().LocalPosition() + velocity * dt;
    // Reflect off the field's edges so the movers stay in view however long the demo runs.
    if (std::fabs(p.x) > halfWidth) {
        velocity.x = -velocity.x;
        // Put back on the edge, since a mover left outside could fail the test again next frame
        // and turn outward: with halfWidth 10, an x of 10.3 becomes 10.
        p.x = std::copysign(halfWidth, p.x);
    }
    if (std::fabs(p.y) > halfWidth) {
        velocity.y = -velocity.y;
        p.y = std::copysign(halfWidth, p.y);
    }
    // Measured after the clamp and before the new position is stored, so only the distance really
    // moved counts.
    travelled += engine::Distance(p, gameObject().LocalPosition());
    gameObject().SetLocalPosition(p);
}

}  // namespace demo
