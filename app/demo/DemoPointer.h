#pragma once
// Follows the pointer while it is held, in the demo's field, and draws a random prize on every
// press, so a run's input shows in its state.
#include "engine/core/Component.h"

namespace demo {

class DemoPointer : public engine::Component {
public:
    float halfWidth = 10;  // the field the screen maps onto
    int presses = 0;
    int prize = 0;  // sum of the draws

protected:
    void Update() override;
};

}  // namespace demo
