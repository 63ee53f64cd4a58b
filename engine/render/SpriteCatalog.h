#pragma once
// The SVG sprites under the content folder's sprites/ by id ("plane/PlaneBody"), with the size
// they are drawn at by default: the file's nominal pixel size at 64 pixels per world unit. Only
// the <svg> tag is read here, so bounds and visibility work headless without rasterising.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

struct SpriteInfo {
    std::filesystem::path file;
    Vec2 nominalPixels{64, 64};  // width and height the file declares
    Vec2 WorldSize() const { return nominalPixels / kPixelsPerUnit; }
    float Aspect() const { return nominalPixels.y > 0 ? nominalPixels.x / nominalPixels.y : 1.0f; }
    static constexpr float kPixelsPerUnit = 64.0f;
};

class SpriteCatalog {
public:
    /// `contentRoot` is the content folder (its sprites/ holds the files).
    explicit SpriteCatalog(std::filesystem::path contentRoot = {});

    void SetContentRoot(std::filesystem::path contentRoot);
    const std::filesystem::path& ContentRoot() const { return root_; }
    /// The sprite, or null (logged once per id) when the id is unsafe or no such file exists.
    const SpriteInfo* Find(std::string_view id);
    /// Changes whenever earlier results of Find may have gone (a new content root).
    uint32_t Generation() const { return generation_; }

    /// The width and height an <svg> tag declares (width/height attributes, else the viewBox).
    static std::optional<Vec2> ParseNominalSize(std::string_view svgText);

    /// The catalogue renderers measure sprites with: the render system's, else one over the
    /// default content folder.
    static SpriteCatalog& Active();
    static void SetActive(SpriteCatalog* catalog);

    /// The content folder of this run: MOKIRI_CONTENT when set, else the source tree's content/.
    static std::filesystem::path DefaultContentRoot();

private:
    std::filesystem::path root_;
    uint32_t generation_;
    std::map<std::string, std::optional<SpriteInfo>, std::less<>> entries_;
};

}  // namespace engine
