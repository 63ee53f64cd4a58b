#pragma once
// Removes its object `time` seconds after its first frame: for one-off effects left in the scene.
#include "engine/core/Component.h"

namespace mokiri {

class DestroyObject : public engine::Component {
public:
    float time = 3;  // configured, seconds

protected:
    void Start() override;
};

}  // namespace mokiri
