#pragma once
// What a run of a stage scene did, in a few lines for the terminal (the headless play).
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace app {

/// Empty when the loaded scene has no plane.
std::vector<std::string> FlightSummary(const engine::Engine& engine);

}  // namespace app
