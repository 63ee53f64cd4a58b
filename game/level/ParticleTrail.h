#pragma once
// What both particle steerers share: every particle of the object's emitter flies in a straight
// line from the emitter to FinishObject and gets there as its life ends. The emitter's particles
// are rewritten in place, so steering keeps no buffer of its own and allocates nothing.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class ParticleSystem;
}

namespace mokiri {

class ParticleTrail : public engine::Component {
public:
    engine::Ref<engine::GameObject> FinishObject;  // where the particles go
    float speed = 10;                              // units per second: sets the particles' lifetime

    /// Aims every particle that has aged since its birth at FinishObject, from the emitter, so
    /// that it arrives when it expires. A particle born this frame keeps its emitted velocity.
    void Trail();

protected:
    void Awake() override;
    void Update() override { Trail(); }
    /// New particles live as long as the flight to FinishObject takes, measured in x-y.
    void MatchLifetime();
    /// The emitter on this object, or null.
    engine::ParticleSystem* Emitter() const;

private:
    engine::Ref<engine::ParticleSystem> emitter_;
};

}  // namespace mokiri
