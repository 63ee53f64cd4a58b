#pragma once
// A homing rocket that blows itself up: it eases its nose (its local down axis, as for every
// rocket of ours) a tenth of the way towards `target` each frame, flies along it at `speed`, and
// after `autoDestroyAfter` seconds leaves a copy of the `explosion` template where it is.
// Without a target it flies straight on.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class OP : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;  // configured
    float speed = 0;                         // units per second
    float autoDestroyAfter = 0;              // seconds
    std::string explosion;                   // configured template, spawned unrotated
    float homingSensitivity = 0.1f;          // of the remaining turn, each frame

    engine::Routine AutoExplode();
    void ExplodeSelf();

protected:
    void Start() override;
    void Update() override;
};

}  // namespace mokiri
