#pragma once
// What the air waves and the long-bullet volleys share: a group whose children are launched one
// by one, each by playing the default clip of the child's first child.
#include "engine/core/GameObject.h"

namespace mokiri::launches {

/// Plays the default clip of `slot`'s first child; false when there is none to play.
bool Launch(engine::GameObject& slot);
/// The default clip's length on the first child of `group`'s first child (0 without one).
float FirstClipLength(const engine::GameObject& group);

}  // namespace mokiri::launches
