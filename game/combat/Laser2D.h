#pragma once
// The plane's upward beam: a line from the object straight up, and every frame 100 damage to the
// first unit in its path. The ray reaches 5 units past the plane's top bound, so it covers the
// view wherever the plane flies.
//
// What stops the ray is what can hurt or be hurt: units (tagged "Enemy", in the air or on the
// ground), meteors, enemy shots and hazards. The plane's own colliders and shots, the pickups and
// the view's triggers are never in its way, and on the ground layer only units are: the wave
// markers and the ground groups' triggers lying there (one every 16 units under the middle of
// the view) are passed through, or they would shield whatever flies beyond them.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class LineRenderer;
}

namespace mokiri {

class Laser2D : public engine::Component {
public:
    static constexpr int kDamage = 100;          // per frame, so it depends on the frame rate
    static constexpr float kReachPastBound = 5;  // world units above the plane's top bound
    static constexpr float kLength = 40;         // of the drawn line, in the object's own units
    /// Ground markers and triggers passed through in one cast, at most.
    static constexpr int kMaxPassedThrough = 8;

    engine::Ref<engine::LineRenderer> lr;
    float z = -1;                        // depth of the line's points, in the object's own space
    float startWidth = 0, endWidth = 0;  // configured

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
