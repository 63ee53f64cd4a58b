/*
 * Turns a scene name or build index into a load request for the engine. An index is first mapped
 * to its name, so both forms pass through Prepare, which has the content made ready before
 * RequestLoad runs. A failure therefore throws to the caller and no request is made.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
PreparedScene Prepare(std::string_view name) {
    Engine& e = Engine::Current();
    ContentSource* content = e.Content();
    if (!content) throw SceneLoadError("no content is loaded, so scene '" + std::string(name) + "' cannot be");
    PreparedScene prepared;
    std::string error;
    if (!content->PrepareScene(name, prepared, error)) throw SceneLoadError(error);
    return prepared;
}

std::string NameOf(int buildIndex) {
    Engine& e = Engine::Current();
    // Both branches give a temporary list, which the reference keeps alive until the function
    // returns. With no content the list is empty, so the range check refuses every index.
    const auto& list = e.Content() ? e.Content()->BuildList() : std::vector<std::string>{};
    if (buildIndex < 0 || buildIndex >= static_cast<int>(list.size()))
        throw SceneLoadError("build index " + std::to_string(buildIndex) + " is out of range (the build has " +
                             std::to_string(list.size()) + " scenes)");
    return list[buildIndex];
}
}  // namespace

void SceneManager::LoadScene(std::string_view name) { Engine::Current().RequestLoad(Prepare(name), nullptr); }

void SceneManager::LoadScene(int buildIndex) { LoadScene(NameOf(buildIndex)); }

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
    auto handle = std::make_shared<AsyncLoad>();
    Engine::Current().RequestLoad(Prepare(name), handle);
    // Prepare has already finished by now, so activation is all that is left to wait for.
    handle->progress = 0.9f;
    return handle;
}

std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(int buildIndex) { return LoadSceneAsync(NameOf(buildIndex)); }

std::string SceneManager::ActiveSceneName() {
    Scene* s = Engine::Current().ActiveScene();
    return s ? s->Name() : std::string();
}

int SceneManager::ActiveSceneIndex() {
    Scene* s = Engine::Current().ActiveScene();
    // No active scene gives -1, which NameOf refuses like every negative index.
    return s ? s->BuildIndex() : -1;
}

int SceneManager::SceneCountInBuild() {
    Engine& e = Engine::Current();
    return e.Content() ? static_cast<int>(e.Content()->BuildList().size()) : 0;
}

}  // namespace engine
