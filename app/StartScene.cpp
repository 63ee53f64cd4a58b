/*
 * Picks the scene a run opens and loads it, handing failures back as a message. StartScene takes
 * the choice of FirstPlayableScene when no name is given, and otherwise accepts only a name from
 * the build list.
 */
#include "app/StartScene.h"

#include <algorithm>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"

namespace app {

std::optional<std::string> FirstPlayableScene(const std::vector<std::string>& buildList) {
    if (buildList.empty()) return std::nullopt;
    if (buildList.front() != kEngineDemoScene) return buildList.front();
    // The menu wins over earlier entries: Demo, Intro, MainScene gives MainScene, while Demo,
    // Intro gives Intro.
    if (std::find(buildList.begin(), buildList.end(), kMainMenuScene) != buildList.end()) return kMainMenuScene;
    for (const std::string& name : buildList)
        if (name != kEngineDemoScene) return name;
    // Reached when the list holds nothing but the demo.
    return std::nullopt;
}

bool StartScene(engine::Engine& engine, const engine::ContentLibrary& content, std::string name, std::string& error) {
    const std::vector<std::string>& build = content.BuildList();
    // The folder as it was given: the content library's own messages shorten it.
    if (build.empty() && !content.BuildListError().empty()) {
        error = "content folder '" + content.Root().string() + "': " + content.BuildListError();
        return false;
    }
    const std::string buildFile = (content.Root() / "build.json").string();
    if (name.empty()) {
        std::optional<std::string> first = FirstPlayableScene(build);
        if (!first) {
            error = "no scene to start: the build list " + buildFile + " has no playable scene";
            return false;
        }
        // Taken from the list itself, so it needs no membership check.
        name = *first;
    } else if (std::find(build.begin(), build.end(), name) == build.end()) {
        std::string names;
        for (const std::string& n : build) names += (names.empty() ? "" : ", ") + n;
        error = "unknown scene '" + name + "': the scenes of " + buildFile + " are " +
                (names.empty() ? std::string("none") : names);
        return false;
    }
    try {
        // Only SceneLoadError becomes a false return; any other exception passes through to the
        // caller.
        engine.LoadSceneNow(name);
    } catch (const engine::SceneLoadError& e) {
        error = "cannot start scene '" + name + "': " + e.what();
        return false;
    }
    return true;
}

}  // namespace app
