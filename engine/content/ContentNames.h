#pragma once
// Private to the content module: reading content/layers.json, the game's sorting layers, object
// layers, tags and the layers that make no contacts (the format is in docs/content-format.md).
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/LayerRules.h"

namespace engine::content {

/// Fills `out` from the file; problems (naming `displayName` and the JSON pointer) are appended
/// to `errors`. A list that fails keeps the entries read before the failure.
void ReadLayerRules(const std::filesystem::path& file, std::string_view displayName, LayerRules& out,
                    std::vector<std::string>& errors);

}  // namespace engine::content
