#pragma once
// The engine demo (content/scenes/Demo.json), shown until the game has scenes of its own:
// a scrolling ground, objects moving, a timed routine ticking, a trigger contact that writes a
// log line and a preference, the pointer followed, a button that plays a sound and a clip, and,
// when no window shows it, a quit through the platform when the show is over.
#include <string>
#include <vector>

namespace engine {
class Engine;
}

namespace demo {

constexpr const char* kSceneName = "Demo";

/// What happened, in a few lines for the console; empty when the demo is not the loaded scene.
std::vector<std::string> DemoSummary(const engine::Engine& engine);

}  // namespace demo
