/*
 * Expands a design's colour groups into a new list of full paths, finishing one prefix before
 * starting the next.
 */
#include "game/bosses/BossDesign.h"

namespace mokiri {

std::vector<std::string> BossDesign::ColourPaths() const {
    std::vector<std::string> paths;
    for (const ColourPathGroup& group : colourList)
        for (std::string_view prefix : group.prefixes)
            for (std::string_view suffix : group.suffixes) paths.emplace_back(std::string(prefix).append(suffix));
    return paths;
}

}  // namespace mokiri
