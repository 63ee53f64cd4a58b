#pragma once
// A homing rocket. So far: the plane tells a rocket that hit it not to blow itself up later.
#include "engine/core/Component.h"

namespace mokiri {

class Homming : public engine::Component {
public:
    bool avoidAutoDestruction = false;
    void AvoidAutoDestruction() { avoidAutoDestruction = true; }
};

}  // namespace mokiri
