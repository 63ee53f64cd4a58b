/*
 * Maps a resource name from data to a file under the content root. kKinds gives each ResourceKind
 * its folder and extensions. RelativeFile checks the name with CheckRelative and builds the
 * relative path; Resolve and FindFile both start from it, so a refused name yields only an error
 * text. Resolve just joins the path to the root, while FindFile also looks on disk and may try
 * other extensions for a sound. ListFiles goes the other way, from a folder to the names in it.
 */
#include "engine/content/ContentPaths.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <system_error>
#include <vector>

namespace engine {

namespace {

struct KindInfo {
    ResourceKind kind;
    const char* name;
    const char* folder;
    const char* defaultExtension;
    // Extensions a path of this kind may already carry; others get the default appended.
    std::array<const char*, 3> ownExtensions;
};

// Scene, template and text names never carry an extension, so "Bullets/Bullet" and
// "Bullets/Bullet.json" cannot become two cache entries for one file.
constexpr std::array<KindInfo, 8> kKinds{{
    {ResourceKind::Scene, "scene", "scenes", ".json", {}},
    {ResourceKind::Template, "template", "resources", ".json", {}},
    {ResourceKind::Sprite, "sprite", "sprites", ".svg", {".svg", ".png", nullptr}},
    {ResourceKind::Sound, "sound", "sounds", ".json", {".json", ".wav", ".ogg"}},
    {ResourceKind::Clip, "clip", "clips", ".json", {".json", nullptr, nullptr}},
    {ResourceKind::Animator, "animator controller", "animators", ".json", {".json", nullptr, nullptr}},
    {ResourceKind::Text, "text", "texts", ".xml", {}},
    {ResourceKind::File, "file", "", "", {}},
}};

// An unlisted kind falls back to the last row, so ResourceKind::File has to stay last in the
// table: its empty folder and extension leave the path as written.
const KindInfo& InfoOf(ResourceKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k;
    return kKinds.back();
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() > suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

}  // namespace

const char* ResourceKindName(ResourceKind kind) { return InfoOf(kind).name; }

ContentPaths::ContentPaths(std::filesystem::path root) : root_(std::move(root)) {
    std::filesystem::path normal = root_.lexically_normal();
    std::string label = normal.filename().string();
    // A root with a trailing slash has an empty filename: "game/content/" gives "" at first and
    // "content" through its parent. A root such as "/" has no name either way and is shown whole.
    if (label.empty()) label = normal.parent_path().filename().string();
    rootLabel_ = label.empty() ? normal.generic_string() : label;
}

std::optional<std::string> ContentPaths::CheckRelative(std::string_view path) {
    if (path.empty()) return "the path is empty";
    if (path.front() == '/') return "the path is absolute";
    if (path.size() >= 2 && path[1] == ':') return "the path is absolute";
    for (char c : path) {
        if (c == '\\') return "the path has a backslash (use '/')";
        // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20) return "the path has a control character";
    }
    std::string_view rest = path;
    while (true) {
        const auto slash = rest.find('/');
        // At the last segment slash is npos and substr takes the whole rest. "a/b/" yields "a",
        // "b" and then an empty part, so a trailing slash is refused just like "a//b".
        const std::string_view part = rest.substr(0, slash);
        if (part == "..") return "the path leaves the content root ('..')";
        if (part.empty() || part == ".") return "the path has an empty or '.' segment";
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return std::nullopt;
}

std::optional<std::string> ContentPaths::RelativeFile(std::string_view resourcePath, ResourceKind kind,
                                                      std::string& error) const {
    const KindInfo& info = InfoOf(kind);
    if (auto bad = CheckRelative(resourcePath)) {
        error = std::string(info.name) + " path '" + std::string(resourcePath) + "' is refused: " + *bad;
        return std::nullopt;
    }
    // A kind without a folder must not get a leading '/': joined to the root, an absolute path
    // would replace it.
    std::string file = info.folder[0] ? std::string(info.folder) + "/" : std::string();
    file += resourcePath;
    bool hasOwn = false;
    for (const char* ext : info.ownExtensions)
        if (ext && EndsWith(resourcePath, ext)) hasOwn = true;
    // As a sprite, "plane/body" becomes "sprites/plane/body.svg" and "plane/body.png" keeps its
    // own ending. A template has no endings of its own, so "Bullet.json" becomes
    // "resources/Bullet.json.json".
    if (!hasOwn) file += info.defaultExtension;
    return file;
}

std::optional<std::filesystem::path> ContentPaths::Resolve(std::string_view resourcePath, ResourceKind kind,
                                                           std::string& error) const {
    auto relative = RelativeFile(resourcePath, kind, error);
    if (!relative) return std::nullopt;
    return root_ / *relative;
}

std::optional<std::string> ContentPaths::FindFile(std::string_view resourcePath, ResourceKind kind,
                                                  std::string& error) const {
    auto named = RelativeFile(resourcePath, kind, error);
    if (!named) return std::nullopt;
    std::vector<std::string> candidates{*named};
    // A recorded sound stands in for a definition of the same name, so music can be swapped for
    // a recording without touching what names it.
    const bool extensionGiven = named->size() == std::strlen(InfoOf(kind).folder) + 1 + resourcePath.size();
    // For a sound the sizes are equal only if nothing was appended: "music" gives
    // "sounds/music.json", 17 characters against 6 + 1 + 5 = 12, while "music.ogg" gives 16 on
    // both sides.
    const bool recordings = kind == ResourceKind::Sound && !extensionGiven;
    if (recordings) {
        const std::string stem = named->substr(0, named->size() - std::string_view(".json").size());
        for (const char* ext : {".wav", ".ogg"}) candidates.push_back(stem + ext);
    }
    for (const std::string& c : candidates) {
        std::error_code ec;
        // The error_code form does not throw; a path that cannot be queried counts as absent and
        // the next candidate is tried.
        if (std::filesystem::is_regular_file(root_ / c, ec)) return c;
    }
    error = std::string(InfoOf(kind).name) + " '" + std::string(resourcePath) + "' not found: " + DisplayName(*named) +
            " does not exist";
    if (recordings) error += " (nor a .wav or .ogg of that name)";
    return std::nullopt;
}

std::string ContentPaths::DisplayName(std::string_view relativeFile) const {
    return rootLabel_ + "/" + std::string(relativeFile);
}

std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension,
                                   bool keepExtension) {
    std::vector<std::string> names;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return names;
    // A failure while walking ends the loop, and the names found so far are still returned.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        // path::extension() includes the dot, so `extension` must be given as ".json", not "json".
        if (!it->is_regular_file(ec) || it->path().extension() != extension) continue;
        std::string rel = it->path().lexically_relative(folder).generic_string();
        names.push_back(keepExtension ? rel : rel.substr(0, rel.size() - extension.size()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace engine
