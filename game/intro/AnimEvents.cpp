/*
 * Deactivates the component's own object or that object's parent, through two operations
 * registered by name.
 */
#include "game/intro/AnimEvents.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<AnimEvents> kRegister = engine::Register<AnimEvents>("AnimEvents")
                                                   .Op("DisableObject", &AnimEvents::DisableObject)
                                                   .Op("DisableParentObject", &AnimEvents::DisableParentObject);
}  // namespace

void AnimEvents::DisableObject() { gameObject().SetActive(false); }

void AnimEvents::DisableParentObject() {
    // An object at the top of the hierarchy has no parent, and the call then does nothing.
    if (engine::GameObject* parent = gameObject().Parent()) parent->SetActive(false);
}

}  // namespace mokiri
