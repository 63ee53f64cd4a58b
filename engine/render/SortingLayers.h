#pragma once
// The sorting layers of the art direction, back to front. Renderers name their layer in content;
// the frame builder turns the name into this index every frame (content may animate it).
#include <array>
#include <string_view>

namespace engine {

inline constexpr std::array<std::string_view, 13> kSortingLayers = {
    "default", "ground",     "groundUnits", "shadows", "clouds", "airEnemies", "enemyShots",
    "plane",   "planeShots", "pickups",     "effects", "hud",    "popups"};

/// Index of a layer name, back (0) to front; an unknown name counts as "default" and is logged
/// once per name.
int SortingLayerIndex(std::string_view name);

}  // namespace engine
