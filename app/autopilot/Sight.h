#pragma once
// What a player sees of a flight in one frame: the plane, and every drawn thing that can hurt
// it, pay it or be shot at, as far as the main camera shows it. It is read from the renderers
// as drawn (their sorting layer says what kind of thing they show, the plane is what is drawn
// under the "Player" tag), never from the game's own fields.
//
// Places are in the flight's frame: x as in the world, y up from the bottom edge of the view.
// The view climbs with the scroll rig, which carries the plane, and it pans sideways after the
// plane, which does not carry it: in this frame the plane stays put when the finger does, and
// what is seen moves as it moves relative to the plane.
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class Camera;
}

namespace app::autopilot {

enum class SeenKind {
    Shot,    // enemy shots and hazards: never touch
    Enemy,   // air enemies and boss parts: never touch, shoot at
    Ground,  // ground units: harmless to fly over, shoot at
    Pickup,  // stars and power-ups: fly through
};

struct Seen {
    SeenKind kind = SeenKind::Shot;
    engine::Vec2 center;    // world units, flight frame
    engine::Vec2 half;      // half the drawn size
    engine::Vec2 velocity;  // per frame, from the last frame's sight of the same drawing
};

struct SightFrame {
    engine::Rect view;                  // what the camera shows, flight frame (its bottom at y 0)
    float bottom = 0;                   // world y of the view's bottom edge
    std::optional<engine::Vec2> plane;  // the plane's centre, when it is drawn
    engine::Vec2 planeHalf;             // half the plane's drawn size
    std::vector<Seen> things;
};

/// Looks at the frame through `camera`. Remembers where each drawing was, so the next look can
/// tell how things move (keyed by the renderer's creation order, the same on every run).
class Sight {
public:
    SightFrame Look(const engine::Camera& camera);

private:
    std::unordered_map<uint64_t, engine::Vec2> last_, now_;
    engine::Vec2 planeHalf_;  // of the plane's body, as last seen
};

}  // namespace app::autopilot
