/*
 * Makes live copies of templates, under a parent or as roots of the active scene, with an empty
 * scene made when there is none. Both Spawn overloads start from the detached copy that
 * Instantiate returns, and the one with a placement hands it on to PlaceLive.
 */
#include "engine/core/Spawn.h"

#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
// A detached copy of the template, or null with a log line naming why.
std::unique_ptr<GameObject> Instantiate(std::string_view resourcePath) {
    Engine& e = Engine::Current();
    if (!e.Content()) {
        Log("Spawn: no content loaded for ", resourcePath);
        return nullptr;
    }
    std::string error;
    std::unique_ptr<GameObject> copy = e.Content()->Instantiate(resourcePath, error);
    if (!copy) Log("Spawn: ", error);
    return copy;
}
}  // namespace

GameObject* Spawn(std::string_view resourcePath, GameObject* parent) {
    std::unique_ptr<GameObject> copy = Instantiate(resourcePath);
    if (!copy) return nullptr;
    if (parent) return parent->AddChild(std::move(copy));
    Engine& e = Engine::Current();
    Scene* scene = e.ActiveScene() ? e.ActiveScene() : &e.NewEmptyScene("Untitled");
    return scene->AddRoot(std::move(copy));
}

GameObject* Spawn(std::string_view resourcePath, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    std::unique_ptr<GameObject> copy = Instantiate(resourcePath);
    return copy ? PlaceLive(std::move(copy), position, eulerAngles, parent) : nullptr;
}

// The object must not be null, since it is used unchecked; Spawn tests its copy before coming
// here.
GameObject* PlaceLive(std::unique_ptr<GameObject> object, Vec3 position, Vec3 eulerAngles, GameObject* parent) {
    object->SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
    // Angles are made relative to the parent axis by axis: a wanted z of 120 under a parent at 90
    // becomes a local 30.
    object->SetLocalEulerAngles(parent ? eulerAngles - parent->EulerAngles() : eulerAngles);
    if (parent) return parent->AddChild(std::move(object));
    Engine& e = Engine::Current();
    Scene* scene = e.ActiveScene() ? e.ActiveScene() : &e.NewEmptyScene("Untitled");
    return scene->AddRoot(std::move(object));
}

}  // namespace engine
