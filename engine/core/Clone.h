#pragma once
// Copies of live objects, for content that multiplies what a scene already holds (a terrain
// piece the pool has run out of) rather than a template.
#include "engine/core/GameObject.h"

namespace engine {

/// A live copy of `original` and everything below it: names, tags, layers, active flags, local
/// transforms, and every registered component with its registered fields (as content would have
/// set them). A reference to an object inside the original points at that object's copy; any
/// other reference stays as it is. What the original is doing is not copied (a clip playing, a
/// routine, a contact): the copy starts as if it had just been loaded.
///
/// The copy lies where the original lies in the world, as a root of the active scene, or under
/// `parent`. Components that were not registered (made in code only) are left out, with a log
/// line. Never null while there is an active scene.
GameObject* Clone(const GameObject& original, GameObject* parent = nullptr);

}  // namespace engine
