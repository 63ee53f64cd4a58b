/*
 * Sends both kinds of scene key through one template that turns an exception from the scene
 * manager into a log line and false.
 */
#include "game/meta/SceneLoading.h"

#include <exception>

#include "engine/core/SceneManager.h"
#include "engine/log/Log.h"

namespace mokiri {

namespace {
template <class Scene>
bool Load(Scene scene, LoadMode mode) {
    try {
        if (mode == LoadMode::Now)
            engine::SceneManager::LoadScene(scene);
        else
            engine::SceneManager::LoadSceneAsync(scene);
        // For a background load this means accepted, not finished.
        return true;
    } catch (const std::exception& e) {
        engine::Log("Can't load scene: ", e.what());
        return false;
    }
}
}  // namespace

bool LoadSceneCaught(std::string_view levelName, LoadMode mode) { return Load(levelName, mode); }

bool LoadSceneCaught(int buildIndex, LoadMode mode) { return Load(buildIndex, mode); }

}  // namespace mokiri
