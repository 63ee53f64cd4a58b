#pragma once
// Runs the demo's show: keeps the screen awake while it runs and quits the application through
// the platform once `duration` seconds of game time have passed.
#include "engine/core/Component.h"

namespace demo {

class DemoDirector : public engine::Component {
public:
    float duration = 4;
    bool quitWhenDone = true;
    bool done = false;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace demo
