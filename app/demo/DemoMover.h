#pragma once
// Moves its object at a constant velocity and turns back at the edges of the demo's field.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace demo {

class DemoMover : public engine::Component {
public:
    engine::Vec3 velocity;  // units per second
    float halfWidth = 10;   // the field is [-halfWidth, halfWidth] in x and y
    float travelled = 0;    // distance covered so far
    /// Start somewhere in the field with a velocity of up to randomSpeed per axis, drawn from
    /// the game's random source (0: keep the configured position and velocity).
    float randomSpeed = 0;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace demo
