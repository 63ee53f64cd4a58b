#pragma once
// Menu objects named by a path whose first segment may sit anywhere in the scene ("LoadingHolder/
// AnimationHolder" inside a camera, "ButtonShop/AnimationHolder" inside a panel).
#include <string_view>

#include "engine/core/GameObject.h"

namespace mokiri {

/// The first object named like the path's first segment (as FindObject finds it), then the rest
/// of the path below it; null when either is missing.
inline engine::GameObject* FindByPath(std::string_view path) {
    const std::size_t slash = path.find('/');
    engine::GameObject* first = engine::FindObject(path.substr(0, slash));
    if (!first || slash == std::string_view::npos) return first;
    return first->Find(path.substr(slash + 1));
}

}  // namespace mokiri
