#pragma once
// A homing rocket: it turns its nose (its local down axis) towards the plane's holder by at most
// `speedOfRotation` degrees a frame and flies along it. Its clip starts `AutoDestruct`, which
// blows it up 2.5 s later and leaves it inert; a rocket that already exploded on the plane has
// that routine stopped by the plane.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class Homming : public engine::Component {
public:
    static constexpr double kFuse = 2.5;       // from the clip's start of the fuse to the blast
    static constexpr double kBlastTime = 0.2;  // the blast shows before the rocket goes inert
    /// Children of the helicopter that may carry a rocket slot (the rocket's grandparent).
    static constexpr int kHelicopterSlots = 4;

    engine::Ref<engine::GameObject> Target;  // the plane's holder
    float speedOfRotation = 3.0f;            // degrees per frame
    float speed = 3.0f;                      // configured, units per second

    engine::Routine AutoDestruct();
    void AvoidAutoDestruction();
    /// Puts the rocket's holder back on its helicopter slot when the slot drawn is still there.
    void HommingRocketHelicopterPosition();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
