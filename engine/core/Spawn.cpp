#include "engine/core/Spawn.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

GameObject* Spawn(std::string_view resourcePath, GameObject* parent) {
    Engine& e = Engine::Current();
    if (!e.Content()) {
        Log("Spawn: no content loaded for ", resourcePath);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> copy = e.Content()->Instantiate(resourcePath, error);
    if (!copy) {
        Log("Spawn: ", error);
        return nullptr;
    }
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = e.ActiveScene() ? e.ActiveScene() : &e.NewEmptyScene("Untitled");
    return scene->AddRoot(std::move(copy));
}

GameObject* Spawn(std::string_view resourcePath, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    // Placed before it goes live, so that Awake sees where it is.
    Engine& e = Engine::Current();
    if (!e.Content()) {
        Log("Spawn: no content loaded for ", resourcePath);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> copy = e.Content()->Instantiate(resourcePath, error);
    if (!copy) {
        Log("Spawn: ", error);
        return nullptr;
    }
    copy->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    copy->SetLocalEulerAngles(parent ? eulerAngles - parent->EulerAngles() : eulerAngles);
    if (parent) return parent->AddChild(std::move(copy));
    Scene* scene = e.ActiveScene() ? e.ActiveScene() : &e.NewEmptyScene("Untitled");
    return scene->AddRoot(std::move(copy));
}

}  // namespace engine
