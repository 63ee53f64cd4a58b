#pragma once
// Where a resource named in data lives under the content root. Content paths come from data
// files, so every path is checked before it touches the file system: it must be a plain
// relative path ("Bullets/BulletPool3", "plane/body") that cannot leave the root.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The kinds of resource and the folder and file extension each lives under.
enum class ResourceKind {
    Scene,     // scenes/NAME.json
    Template,  // resources/PATH.json
    Sprite,    // sprites/PATH.svg
    Sound,     // sounds/PATH.json, or .wav / .ogg when the path says so
    Clip,      // clips/PATH.json
    Animator,  // animators/PATH.json
    Text,      // texts/NAME.xml
    File,      // PATH as written, relative to the root ("sprites/plane/body.svg")
};

const char* ResourceKindName(ResourceKind kind);

class ContentPaths {
public:
    /// `root` is the content folder; it need not exist (every lookup then fails cleanly).
    explicit ContentPaths(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }

    /// The file that holds `resourcePath` of `kind`, or nullopt with `error` set when the path is
    /// empty, absolute, has "..", "." or empty segments, a backslash or a control character.
    /// The file itself is not required to exist.
    std::optional<std::filesystem::path> Resolve(std::string_view resourcePath, ResourceKind kind,
                                                 std::string& error) const;
    /// The same, relative to the root with forward slashes ("resources/Bullets/Bullet.json").
    std::optional<std::string> RelativeFile(std::string_view resourcePath, ResourceKind kind, std::string& error) const;
    /// The file (relative to the root) that holds `resourcePath` and exists, or nullopt with
    /// `error` saying which file is missing. A sound named without an extension is a definition
    /// (.json), else a recording of that name (.wav, then .ogg).
    std::optional<std::string> FindFile(std::string_view resourcePath, ResourceKind kind, std::string& error) const;

    /// How a file under the root is named in messages: the root folder's own name, then the
    /// path inside it ("content/scenes/Woods.json").
    std::string DisplayName(std::string_view relativeFile) const;

    /// Null when `path` is a safe relative content path, else the reason it is not.
    static std::optional<std::string> CheckRelative(std::string_view path);

private:
    std::filesystem::path root_;
    std::string rootLabel_;
};

/// Every file with `extension` below `folder`, as paths relative to it (without the extension
/// unless `keepExtension`), sorted so that reports come out in the same order on every machine.
std::vector<std::string> ListFiles(const std::filesystem::path& folder, std::string_view extension,
                                   bool keepExtension = false);

}  // namespace engine
