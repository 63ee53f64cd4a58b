#pragma once
// Where an object shows on screen, for input scripts' "tap NAME": an interface object at the
// centre of its rectangle; any other object at its position as the topmost camera that sees
// it projects it.
#include <optional>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

/// Pixels, origin bottom left; no value when no canvas or camera shows the object.
std::optional<Vec2> LocateOnScreen(GameObject& object);

}  // namespace engine
