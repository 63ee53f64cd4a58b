#pragma once
// Spins a prop about the world's vertical axis (a radar dish turning), 100 degrees per second of
// game time, keeping the tilt it had at the start.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace mokiri {

class Rotate : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100;

    engine::Vec3 angle;  // Euler degrees; taken from the object at its start

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
