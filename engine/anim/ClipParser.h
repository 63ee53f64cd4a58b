#pragma once
// Reading a clip document (the format is in docs/animation.md). Component properties are checked
// against the registry here, so an unknown type, field or field kind is a load error and not a
// curve that silently does nothing later.
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/anim/Clip.h"

namespace engine {

/// Fills `out` from `doc`. `resourcePath` is the clip's path ("Popups/ExplanationPopUpArrival");
/// `displayName` is how messages name the file. Returns null on success, else
/// "FILE: POINTER: REASON".
std::optional<std::string> ParseClip(const nlohmann::json& doc, std::string_view resourcePath,
                                     std::string_view displayName, Clip& out);

}  // namespace engine
