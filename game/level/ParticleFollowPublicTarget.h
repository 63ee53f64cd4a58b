#pragma once
// A particle steerer whose target the content names (a banner's centre, the HUD's star counter).
#include "game/level/ParticleTrail.h"

namespace mokiri {

class ParticleFollowPublicTarget : public ParticleTrail {
protected:
    void Start() override;
};

}  // namespace mokiri
