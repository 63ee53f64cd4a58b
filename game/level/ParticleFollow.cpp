/*
 * Picks a particle target from the object's own name. Start turns the name into the next sibling's
 * name, looks that up under the parent, stores it as FinishObject and then sets the particle
 * lifetime from the distance.
 */
#include "game/level/ParticleFollow.h"

#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<ParticleFollow> kRegister = engine::Register<ParticleFollow>("ParticleFollow")
                                                       .Field("FinishObject", &ParticleFollow::FinishObject)
                                                       .Field("speed", &ParticleFollow::speed)
                                                       .Field("angle", &ParticleFollow::angle);
}

std::string ParticleFollow::NextName(std::string_view name) {
    // The empty test comes first, since back() on an empty view is undefined.
    if (name.empty() || name.back() < '0' || name.back() > '9') return {};
    const int k = name.back() - '0';
    std::string next(name.substr(0, name.size() - 1));
    // Only the last digit is counted up, with no carry: "Spark19" keeps "Spark1" and gains "10",
    // giving "Spark110".
    next += std::to_string(k + 1);
    return next;
}

void ParticleFollow::Start() {
    // A name that points nowhere leaves the steerer idle (the particles keep their emitted
    // flight), said once here rather than every frame.
    FinishObject.Reset();
    const std::string next = NextName(gameObject().Name());
    const engine::GameObject* parent = gameObject().Parent();
    engine::GameObject* target = next.empty() || !parent ? nullptr : parent->Find(next);
    if (!target) {
        engine::Log("ParticleFollow: ", gameObject().Path(), " has no sibling to fly to",
                    next.empty() ? std::string(" (its name ends in no digit)") : " named " + next);
        return;
    }
    // The target must be stored before MatchLifetime, which reads FinishObject and returns early
    // without one.
    FinishObject.Reset(target);
    MatchLifetime();
}

}  // namespace mokiri
