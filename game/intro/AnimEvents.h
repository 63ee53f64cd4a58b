#pragma once
// Clip events that hide the animated object or its parent (a part that has played its last frame).
#include "engine/core/Component.h"

namespace mokiri {

class AnimEvents : public engine::Component {
public:
    void DisableObject();
    void DisableParentObject();
};

}  // namespace mokiri
