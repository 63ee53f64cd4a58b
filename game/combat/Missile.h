#pragma once
// A missile moved by its physics body: it turns its velocity towards `target` by at most
// `rotationRate` degrees per second, keeping its speed, and is gone once it has flown `range`.
// Without a target it flies straight on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class Missile : public engine::Component {
public:
    static constexpr float kDegToRad = 0.017453292f;

    engine::Ref<engine::GameObject> target;  // configured
    float range = 0;                         // travel left, units
    float rotationRate = 0;                  // degrees per second

protected:
    void FixedUpdate() override;
};

}  // namespace mokiri
