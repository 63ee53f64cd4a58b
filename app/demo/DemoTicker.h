#pragma once
// A timed routine that ticks at a fixed interval of game time and logs each tick.
#include "engine/core/Component.h"

namespace demo {

class DemoTicker : public engine::Component {
public:
    float interval = 0.5f;  // seconds of game time between ticks
    int ticks = 0;

    engine::Routine Tick();

protected:
    void Start() override;
};

}  // namespace demo
