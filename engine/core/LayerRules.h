#pragma once
// The names content may give draw order, objects' layers and tags, and which layers never touch:
// the game's own lists, read from content/layers.json (docs/content-format.md). The engine only
// knows the defaults every object starts with.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct LayerRules {
    static constexpr std::string_view kDefaultSortingLayer = "default";
    static constexpr std::string_view kDefaultLayer = "Default";
    static constexpr std::string_view kDefaultTag = "Untagged";

    std::vector<std::string> sortingLayers;  // back to front
    std::vector<std::string> layers;         // object layers, which physics matches
    std::vector<std::string> tags;
    std::vector<std::pair<std::string, std::string>> neverTouch;  // layers whose objects make no contacts

    /// The place of a sorting layer, back (0) to front, or -1 when it is not one. The default
    /// layer is the back one unless the list places it.
    int SortingIndex(std::string_view name) const;
    bool HasSortingLayer(std::string_view name) const { return SortingIndex(name) >= 0; }
    bool HasLayer(std::string_view name) const;
    bool HasTag(std::string_view name) const;
};

}  // namespace engine
