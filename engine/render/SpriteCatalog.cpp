/*
 * Finds sprite files by id under the content root and reads the size each declares from the head
 * of its SVG text. Find checks the id, opens the file, parses the size and stores the outcome,
 * failures included, so the disk is read once per id until SetContentRoot clears the map. The
 * pointers it returns lead into that map, so holders compare Generation to learn when to look
 * again.
 */
#include "engine/render/SpriteCatalog.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"

namespace engine {

namespace {

// The value of attribute `name` inside `tag`, or empty.
std::string Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Only a match after whitespace counts, so "width" is not taken from "stroke-width".
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t' ||
                                           tag[at - 1] == '\r');
        std::size_t p = at + name.size();
        while (p < tag.size() && tag[p] == ' ') ++p;
        if (startsWord && p < tag.size() && tag[p] == '=') {
            ++p;
            while (p < tag.size() && tag[p] == ' ') ++p;
            if (p < tag.size() && (tag[p] == '"' || tag[p] == '\'')) {
                const char quote = tag[p];
                const std::size_t end = tag.find(quote, p + 1);
                if (end != std::string_view::npos) return std::string(tag.substr(p + 1, end - p - 1));
            }
        }
        at += name.size();
    }
    return {};
}

// A length in px ("64", "64px"); percentages and other units are not sizes we can use.
std::optional<float> Length(const std::string& s) {
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float v = std::strtof(s.c_str(), &end);
    if (end == s.c_str() || !(v > 0) || !std::isfinite(v)) return std::nullopt;  // "nan" and "inf" read as numbers
    // strtof stops at the unit: "64px" gives 64 and leaves "px", while "100%" leaves "%" and is
    // refused.
    const std::string unit(end);
    if (!unit.empty() && unit != "px") return std::nullopt;
    return v;
}

// Checks an id segment by segment before it becomes part of a path: "plane/PlaneBody" passes,
// "a/../b" and "/a" do not.
bool SafeId(std::string_view id) {
    if (id.empty() || id.front() == '/' || id.find('\\') != std::string_view::npos) return false;
    std::size_t start = 0;
    // start may equal size(), so that a trailing slash shows up as an empty segment: for "plane/"
    // it reaches 6, the id's length, and the id is refused.
    while (start <= id.size()) {
        std::size_t end = id.find('/', start);
        if (end == std::string_view::npos) end = id.size();
        const std::string_view seg = id.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..") return false;
        start = end + 1;
    }
    for (char c : id)
        if (static_cast<unsigned char>(c) < 0x20) return false;
    return true;
}

}  // namespace

namespace {
// Shared by all catalogues: a new catalogue at a freed one's address must not look the same.
uint32_t gLastGeneration = 0;
}  // namespace

SpriteCatalog::SpriteCatalog(std::filesystem::path contentRoot)
    : root_(std::move(contentRoot)), generation_(++gLastGeneration) {
    if (root_.empty()) root_ = DefaultContentRoot();
}

// Clearing the entries ends the life of pointers from earlier Find calls, which the new generation
// tells their holders. An empty path is kept as given; only the constructor swaps in the default
// folder.
void SpriteCatalog::SetContentRoot(std::filesystem::path contentRoot) {
    root_ = std::move(contentRoot);
    entries_.clear();
    generation_ = ++gLastGeneration;
}

namespace {
// Not owned: it has to be cleared or replaced before the catalogue dies, since Active dereferences
// it.
SpriteCatalog* gActive = nullptr;
}  // namespace

SpriteCatalog& SpriteCatalog::Active() {
    if (gActive) return *gActive;
    static SpriteCatalog fallback;
    return fallback;
}

void SpriteCatalog::SetActive(SpriteCatalog* catalog) { gActive = catalog; }

std::filesystem::path SpriteCatalog::DefaultContentRoot() {
    if (const char* env = std::getenv("MOKIRI_CONTENT"); env && *env) return env;
    return std::filesystem::path(MOKIRI_SOURCE_DIR) / "content";
}

// Width and height attributes win. With only one of them the viewBox supplies the shape: width 128
// with a viewBox of 0 0 64 32 gives 128 by 64.
std::optional<Vec2> SpriteCatalog::ParseNominalSize(std::string_view svg) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string_view::npos) return std::nullopt;
    const std::size_t close = svg.find('>', open);
    if (close == std::string_view::npos) return std::nullopt;
    const std::string_view tag = svg.substr(open, close - open);
    auto w = Length(Attribute(tag, "width"));
    auto h = Length(Attribute(tag, "height"));
    if (w && h) return Vec2{*w, *h};
    std::istringstream box(Attribute(tag, "viewBox"));
    float x = 0, y = 0, bw = 0, bh = 0;
    if (box >> x >> y >> bw >> bh && bw > 0 && bh > 0) {
        // One side from the other can overflow for a box of extreme shape.
        const Vec2 size = w ? Vec2{*w, *w * bh / bw} : h ? Vec2{*h * bw / bh, *h} : Vec2{bw, bh};
        if (std::isfinite(size.x) && std::isfinite(size.y) && size.x > 0 && size.y > 0) return size;
    }
    return std::nullopt;
}

const SpriteInfo* SpriteCatalog::Find(std::string_view id) {
    // An entry without a value is a remembered failure: null again, with no disk access or log
    // line.
    if (auto it = entries_.find(id); it != entries_.end()) return it->second ? &*it->second : nullptr;
    std::optional<SpriteInfo> info;
    if (!SafeId(id)) {
        Log("Sprite: '", id, "' is not a sprite id (a path under sprites/ without .svg)");
    } else {
        const std::filesystem::path file = root_ / "sprites" / (std::string(id) + ".svg");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log("Sprite: no file for sprite '", id, "' (", file.string(), ")");
        } else {
            // The size is sought in the first 4096 bytes only; a tag that closes later leaves
            // nominalPixels at 64 by 64.
            std::string head(4096, '\0');
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            head.resize(static_cast<std::size_t>(in.gcount()));
            info = SpriteInfo{file};
            if (auto size = ParseNominalSize(head))
                info->nominalPixels = *size;
            else
                Log("Sprite: '", id, "' declares no size; drawn one unit square");
        }
    }
    // std::map nodes never move, so the returned pointer stays good while other sprites are added.
    auto [it, inserted] = entries_.emplace(std::string(id), std::move(info));
    return it->second ? &*it->second : nullptr;
}

}  // namespace engine
