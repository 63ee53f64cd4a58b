#pragma once
// Which scene a run opens, and opening it.
#include <optional>
#include <string>
#include <vector>

namespace engine {
class ContentLibrary;
class Engine;
}  // namespace engine

namespace app {

/// The engine's demo scene: in the build list, but not part of the game (`--scene Demo`).
inline constexpr const char* kEngineDemoScene = "Demo";

/// The scene `mokiri` opens without `--scene` (nor a recording that names one): the first
/// playable scene of the build list, that is the first one that is not the engine's demo. What
/// the game opens with is therefore decided by content/build.json alone.
std::optional<std::string> FirstPlayableScene(const std::vector<std::string>& buildList);

/// Loads `name` (empty: FirstPlayableScene) as the run's first scene. False with `error` when
/// there is none, the name is not in the build list (the error lists the scenes there are), or
/// the scene cannot load.
bool StartScene(engine::Engine& engine, const engine::ContentLibrary& content, std::string name, std::string& error);

}  // namespace app
