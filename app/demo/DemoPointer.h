#pragma once
// Follows the pointer while it is held and draws a random prize on every press, so a run's input
// shows in its state. Presses the interface takes (the show's button) are not the cursor's.
#include "engine/core/Component.h"

namespace demo {

class DemoPointer : public engine::Component {
public:
    /// Without a camera the screen spans the field [-halfWidth, halfWidth] in x and y; with one
    /// the cursor goes to the world point under the pointer.
    float halfWidth = 10;
    int presses = 0;
    int prize = 0;  // sum of the draws

protected:
    void Update() override;
};

}  // namespace demo
