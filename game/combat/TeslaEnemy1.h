#pragma once
// Two planes joined by a tesla line. While only one of them lives, the dead one slides into it;
// otherwise both are parked far away at (555, 555, 555), from where their flight clips take them
// back in the same frame (this runs before the frame's animations). Each plane's line renderer
// is then drawn from itself to the other.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace mokiri {

class TeslaEnemy1 : public engine::Component {
public:
    static constexpr engine::Vec3 kParked{555, 555, 555};
    static constexpr const char* kPlanePath = "AnimationHolder/EnemiePlane";

    float speed = 0;  // configured: the slide's Lerp factor per second
    engine::Ref<engine::GameObject> FirstPlane;
    engine::Ref<engine::GameObject> SecondPlane;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
