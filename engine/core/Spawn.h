#pragma once
// Spawning copies of templates by resource path, and the scene-wide accessors of managers.
#include <memory>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/ProgramRun.h"

namespace engine {

/// A live copy of the template at `resourcePath` under `parent` (or as a root of the active
/// scene). Null, with a log line naming the reason, when the template is missing or broken.
GameObject* Spawn(std::string_view resourcePath, GameObject* parent = nullptr);
GameObject* Spawn(std::string_view resourcePath, Vec3 position, Vec3 eulerAngles, GameObject* parent = nullptr);

/// Puts a detached object live at a world position and rotation, under `parent` or as a root of
/// the active scene. Placed before it goes live, so that Awake sees where it is.
GameObject* PlaceLive(std::unique_ptr<GameObject> object, Vec3 position, Vec3 eulerAngles, GameObject* parent);

/// The first component of type T among the loaded objects (active objects first), or null.
template <typename T>
T* FindComponent() {
    T* inactive = nullptr;
    T* active = nullptr;
    Engine::Current().FindObjectWhere([&](const GameObject& o) {
        if (o.Destroying()) return false;
        T* c = o.GetComponent<T>();
        if (!c) return false;
        if (o.ActiveInHierarchy()) return (active = c), true;
        if (!inactive) inactive = c;
        return false;
    });
    return active ? active : inactive;
}

/// The scene's single T: remembered after the first lookup, looked up again once the remembered
/// one is gone (after a scene load).
template <typename T>
T* Instance() {
    static Ref<T> remembered;
    static const bool registered = (ProgramRun::OnReset([] { remembered.Reset(); }), true);
    (void)registered;
    if (T* t = remembered.Get()) return t;
    remembered.Reset(FindComponent<T>());
    return remembered.Get();
}

}  // namespace engine
