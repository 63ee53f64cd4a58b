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

/// The main menu: the game opens there while the build has no splash screen of its own.
inline constexpr const char* kMainMenuScene = "MainScene";

/// The scene `mokiri` opens without `--scene` (nor a recording that names one): the scene at
/// position 0 of the build list, unless that is the engine's demo; then the main menu when the
/// build lists it, else the first scene that is not the demo. What the game opens with is
/// therefore decided by content/build.json alone.
std::optional<std::string> FirstPlayableScene(const std::vector<std::string>& buildList);

/// Loads `name` (empty: FirstPlayableScene) as the run's first scene. False with `error` when
/// there is none, the name is not in the build list (the error lists the scenes there are), or
/// the scene cannot load.
bool StartScene(engine::Engine& engine, const engine::ContentLibrary& content, std::string name, std::string& error);

}  // namespace app
