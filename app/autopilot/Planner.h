#pragma once
// Where the plane should be next: every frame, of a grid of spots over the lower part of the
// screen (and a ring of short hops around the plane), the one of least cost. The cost of a spot
// is the danger met on the way there, over the next half second, with every shot and enemy
// carried along its seen motion while the plane eases toward the spot as it follows the finger;
// plus a pull toward the bottom third, a pull to stars and a pull under the enemies ahead, so
// the guns, which fire straight up, find them.
#include <optional>

#include "app/autopilot/Sight.h"

namespace app::autopilot {

struct Plan {
    engine::Vec2 target;  // where the plane should go, flight frame
    float danger = 0;     // of the chosen spot: 0 clear, 1 and more a hit foreseen
};

class Planner {
public:
    /// `lowest`: the lowest spot the plane can reach (flight frame).
    Plan Choose(const SightFrame& sight, float lowest);

private:
    float Danger(const SightFrame& sight, engine::Vec2 from, engine::Vec2 to) const;
    float Cost(const SightFrame& sight, engine::Vec2 spot, float& danger) const;

    std::optional<engine::Vec2> last_;
};

}  // namespace app::autopilot
