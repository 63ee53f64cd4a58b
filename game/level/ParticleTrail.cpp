/*
 * Computes the lifetime and velocity that carry particles from an emitter to FinishObject. Awake
 * caches the emitter, MatchLifetime sets the life of new particles once, and Trail rewrites
 * velocities on each update.
 */
#include "game/level/ParticleTrail.h"

#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/ParticleSystem.h"

namespace mokiri {

void ParticleTrail::Awake() {
    emitter_.Reset(gameObject().GetComponent<engine::ParticleSystem>());
    if (!emitter_) engine::Log(TypeName(), ": no particle emitter on ", gameObject().Path());
}

engine::ParticleSystem* ParticleTrail::Emitter() const { return emitter_.Get(); }

void ParticleTrail::MatchLifetime() {
    engine::ParticleSystem* emitter = Emitter();
    const engine::GameObject* target = FinishObject.Get();
    if (!emitter || !target) return;
    // Zero would divide by zero below, and a negative speed would give a negative lifetime.
    if (speed <= 0) {
        engine::Log(TypeName(), ": speed ", speed, " on ", gameObject().Path(), " is not a speed; lifetime kept");
        return;
    }
    const engine::Vec3 d = target->Position() - gameObject().Position();
    // A target 30 across and 40 up is 50 away, so speed 10 gives a lifetime of 5 seconds.
    emitter->startLifetime = std::hypot(d.x, d.y) / speed;
}

void ParticleTrail::Trail() {
    engine::ParticleSystem* emitter = Emitter();
    const engine::GameObject* target = FinishObject.Get();
    if (!emitter || !target) return;
    engine::Vec3 v = target->Position() - gameObject().Position();
    // Particles of an emitter that is not in world space live in its own space.
    if (!emitter->worldSpace) v = gameObject().World().Inverse().Direction(v);
    // Dividing by the whole life, not the remaining one, gives a constant velocity while both ends
    // stay put.
    for (engine::Particle& p : emitter->Particles())
        if (p.remainingLifetime < p.startLifetime) p.velocity = v / p.startLifetime;
}

}  // namespace mokiri
