#pragma once
// A particle steerer that finds its own target: the sibling named like this object with its last
// digit counted up by one ("Sparkle3" flies to "Sparkle4", "Sparkle9" to "Sparkle10"), so a row
// of numbered emitters hands the particles on from one to the next.
#include <string>

#include "game/level/ParticleTrail.h"

namespace mokiri {

class ParticleFollow : public ParticleTrail {
public:
    float angle = 0;  // configurable, not used

    /// The sibling name this object's name points at; empty when the name does not end in a digit.
    static std::string NextName(std::string_view name);

protected:
    void Start() override;
};

}  // namespace mokiri
