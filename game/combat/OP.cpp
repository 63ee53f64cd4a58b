/*
 * Flies a rocket along its own down axis while a fuse routine, started with it, counts down to the
 * explosion. Update turns first and moves second, so each frame's movement already follows the new
 * heading.
 */
#include "game/combat/OP.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/combat/Aim.h"

namespace mokiri {
namespace {
const engine::ExpectedRoutine<OP> kAutoExplode{"AutoExplode"};

const engine::Register<OP> kRegister = engine::Register<OP>("OP")
                                           .Field("target", &OP::target)
                                           .Field("speed", &OP::speed)
                                           .Field("autoDestroyAfter", &OP::autoDestroyAfter)
                                           .Field("explosion", &OP::explosion, engine::NameKind::Template)
                                           .Field("homingSensitivity", &OP::homingSensitivity)
                                           .Op("AutoExplode", &OP::AutoExplode)
                                           .Op("ExplodeSelf", &OP::ExplodeSelf);
}  // namespace

void OP::Start() { StartRoutine(kAutoExplode); }

void OP::Update() {
    engine::GameObject& self = gameObject();
    if (const engine::GameObject* t = target.Get()) {
        engine::Vec3 e = self.EulerAngles();
        // Closes a share of the remaining turn, so the approach slows as it nears: with 40 degrees
        // to go and 0.1, it turns 4, then 3.6 if the target's bearing holds.
        e.z += engine::DeltaAngle(e.z, aim::DownAt(self.Position(), t->Position())) * homingSensitivity;
        self.SetEulerAngles(e);
    }
    self.Translate({0, -speed * engine::Time::DeltaTime(), 0}, engine::Space::Self);
}

// The delay is read once, when the wait begins, so changing autoDestroyAfter later doesn't move
// the explosion.
engine::Routine OP::AutoExplode() {
    co_await engine::Wait(autoDestroyAfter);
    ExplodeSelf();
}

void OP::ExplodeSelf() {
    engine::GameObject& self = gameObject();
    // With no template configured, the rocket just disappears.
    if (!explosion.empty()) engine::Spawn(explosion, self.Position(), {0, 0, 0});
    engine::Destroy(&self);
}

}  // namespace mokiri
