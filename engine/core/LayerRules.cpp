/*
 * Looks names up by linear scan of the content's lists, accepting the engine defaults even when
 * those lists omit them.
 */
#include "engine/core/LayerRules.h"

#include <algorithm>

namespace engine {

namespace {
bool Listed(const std::vector<std::string>& list, std::string_view name) {
    return std::find(list.begin(), list.end(), name) != list.end();
}
}  // namespace

int LayerRules::SortingIndex(std::string_view name) const {
    for (std::size_t i = 0; i < sortingLayers.size(); ++i)
        if (sortingLayers[i] == name) return static_cast<int>(i);
    // Reached only when the list omits the name, so a listed default keeps its own place.
    return name == kDefaultSortingLayer ? 0 : -1;
}

bool LayerRules::HasLayer(std::string_view name) const { return name == kDefaultLayer || Listed(layers, name); }

bool LayerRules::HasTag(std::string_view name) const { return name == kDefaultTag || Listed(tags, name); }

}  // namespace engine
