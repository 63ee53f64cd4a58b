/*
 * Steers particles to a target set through the registered FinishObject field. Start only reports a
 * missing target and matches the lifetime; the per-frame steering is inherited.
 */
#include "game/level/ParticleFollowPublicTarget.h"

#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<ParticleFollowPublicTarget> kRegister = engine::Register<ParticleFollowPublicTarget>(
                                                                   "ParticleFollowPublicTarget")
                                                                   .Field("FinishObject",
                                                                          &ParticleFollowPublicTarget::FinishObject)
                                                                   .Field("speed", &ParticleFollowPublicTarget::speed);
}

void ParticleFollowPublicTarget::Start() {
    // The log does not stop Start: without a target both MatchLifetime and Trail return early, so
    // this message is the sign of an idle steerer.
    if (!FinishObject) engine::Log("ParticleFollowPublicTarget: ", gameObject().Path(), " has no FinishObject");
    MatchLifetime();
}

}  // namespace mokiri
