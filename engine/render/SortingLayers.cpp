/*
 * Turns a layer name into its draw position. The running engine's rules are asked first, so 0 for
 * an empty or default name is only the fallback, given without logging.
 */
#include "engine/render/SortingLayers.h"

#include <set>
#include <string>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"

namespace engine {

int SortingLayerIndex(std::string_view name) {
    if (Engine::HasCurrent())
        if (const int index = Engine::Current().Layers().SortingIndex(name); index >= 0) return index;
    if (name.empty() || name == LayerRules::kDefaultSortingLayer) return 0;
    static std::set<std::string, std::less<>> reported;
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        Log("Render: unknown sorting layer '", name, "', drawn at the back");
    }
    return 0;
}

}  // namespace engine
