#include "engine/render/SortingLayers.h"

#include <set>
#include <string>

#include "engine/log/Log.h"

namespace engine {

int SortingLayerIndex(std::string_view name) {
    for (std::size_t i = 0; i < kSortingLayers.size(); ++i)
        if (kSortingLayers[i] == name) return static_cast<int>(i);
    if (name.empty()) return 0;
    static std::set<std::string, std::less<>> reported;
    if (reported.find(name) == reported.end()) {
        reported.emplace(name);
        Log("Render: unknown sorting layer '", name, "', drawn as 'default'");
    }
    return 0;
}

}  // namespace engine
