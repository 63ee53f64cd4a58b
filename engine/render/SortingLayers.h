#pragma once
// Draw order by sorting layer. The game's layers are content (content/layers.json), held by the
// running engine's LayerRules; renderers name their layer, and the frame builder turns the name
// into its place every frame (content may animate it).
#include <string_view>

namespace engine {

/// Place of a layer name, back (0) to front, among the running engine's sorting layers; an unknown
/// name (or no engine) counts as the back layer and is logged once per name.
int SortingLayerIndex(std::string_view name);

}  // namespace engine
