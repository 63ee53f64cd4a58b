#pragma once
// Scrolls the texture of its object's renderer (a tiled ground) at a steady speed, so the
// ground passes under the plane without the object moving.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace demo {

class DemoScroller : public engine::Component {
public:
    engine::Vec2 speed;   // texture units (tiles) per second of game time; +y moves the ground down
    engine::Vec2 offset;  // where the texture stands now, kept in 0..1

protected:
    void Update() override;
};

}  // namespace demo
