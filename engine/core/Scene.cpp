/*
 * Moves ownership of root objects into and out of a scene and looks objects up by path, with the
 * first segment matched against the roots and the rest left to that root's own Find.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

Scene::~Scene() = default;

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> object) {
    GameObject* raw = object.get();
    raw->parent_ = nullptr;
    raw->SetSceneRecursive(this);
    raw->MarkTransformDirty();
    // Stored before GoLive, so code that runs while the object goes live can already find it here.
    roots_.push_back(std::move(object));
    Engine::Current().GoLive({raw});
    return raw;
}

GameObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    for (const auto& r : roots_) {
        if (r->Name() != first || r->Destroying()) continue;
        if (slash == std::string_view::npos) return r.get();
        // A miss below one root does not end the search, as a later root may share its name.
        if (GameObject* found = r->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

std::unique_ptr<GameObject> Scene::TakeRoot(GameObject* object) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [object](const auto& p) { return p.get() == object; });
    if (it == roots_.end()) return nullptr;
    // Moved out first, because erasing the slot would otherwise destroy the object.
    std::unique_ptr<GameObject> owned = std::move(*it);
    roots_.erase(it);
    return owned;
}

}  // namespace engine
