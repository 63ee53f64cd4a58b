#pragma once
// The game's content, read from a content folder: the build list, JSON scenes and templates,
// XML text tables and the files of other resources by path. The format is in
// docs/content-format.md.
//
/// Contract:
/// - Nothing throws out of this class. Every failure is a message naming the file, the JSON
///   pointer (or line and column, for syntax) and the reason.
/// - Every name in a document (component types, fields, templates, object paths, tags, layers,
///   sorting layers, and the sprites, sounds, clips and controllers that fields name) is resolved
///   when the document loads; an unknown name is a load error, never a silent no-op later.
/// - Each scene and template file is parsed once and kept in its parsed form; building objects
///   from it again does not read or parse JSON. Edits on disk are seen by a new library.
/// - Objects are built detached, with every field and reference set; they get their callbacks
///   when the engine attaches them.
/// - Single-threaded, like the engine.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentPaths.h"
#include "engine/core/ContentSource.h"
#include "engine/reflect/NameKind.h"

namespace pugi {
class xml_document;
}

namespace engine {

namespace content {
struct ObjectSpec;
struct SceneSpec;
}  // namespace content

/// The file of the game's sorting layers, layers and tags, beside build.json.
inline constexpr const char* kLayersFile = "layers.json";

class ContentLibrary final : public ContentSource {
public:
    /// Reads `root`/build.json and `root`/layers.json now. A missing or broken build list leaves
    /// the list empty and is reported by BuildListError() and ValidateAll(). Without layers.json
    /// only the default tag, layer and sorting layer are known, and names of those kinds are not
    /// checked at load (ValidateAll reports the missing file).
    explicit ContentLibrary(std::filesystem::path root);
    ~ContentLibrary() override;
    ContentLibrary(const ContentLibrary&) = delete;
    ContentLibrary& operator=(const ContentLibrary&) = delete;

    // ---- ContentSource
    const std::vector<std::string>& BuildList() const override { return buildList_; }
    /// Only scenes of the build list load; their build index is their place in it.
    bool PrepareScene(std::string_view name, PreparedScene& out, std::string& error) override;
    std::unique_ptr<GameObject> Instantiate(std::string_view resourcePath, std::string& error) override;
    bool HasResource(std::string_view resourcePath) const override;
    LayerRules Layers() const override { return layers_; }

    /// Empty when build.json was read without problems.
    const std::string& BuildListError() const { return buildListError_; }

    /// Null when the thing `name` names exists in this content, else the reason it does not.
    /// Kinds that live inside clips, controllers or the component registry (clip names, states,
    /// parameters, operations) are left to engine::ValidateContent and pass here. An empty
    /// resource name passes: a field may name nothing.
    std::optional<std::string> CheckName(NameKind kind, std::string_view name) const;

    /// Receives every object tree ValidateAll builds, with the file it was built from.
    using BuiltVisitor = std::function<void(const std::string& file, GameObject& root)>;

    /// Loads and builds every scene file (listed in the build or not), every template under
    /// resources/ and every text table under texts/, and returns every problem found (layers.json's
    /// too), in a stable order. Empty means all content is sound. `visit` sees each built tree
    /// before it is dropped.
    std::vector<std::string> ValidateAll(const BuiltVisitor& visit = {});

    /// Loads texts/NAME.xml. False with `error` naming the file, the byte offset (and line and
    /// column) and the parser's reason.
    bool LoadText(std::string_view name, pugi::xml_document& out, std::string& error) const;

    /// The file of a resource of another kind ("plane/body" as a sprite: root/sprites/plane/body.svg),
    /// or nullopt with `error` set when the path would leave the content root. Existence is not
    /// checked.
    std::optional<std::filesystem::path> ResourceFile(std::string_view resourcePath, ResourceKind kind,
                                                      std::string& error) const {
        return paths_.Resolve(resourcePath, kind, error);
    }
    const ContentPaths& Paths() const { return paths_; }
    const std::filesystem::path& Root() const { return paths_.Root(); }

    /// Scene and template files parsed so far (each at most once).
    std::size_t DocumentsParsed() const { return documentsParsed_; }

private:
    struct TemplateEntry;
    struct SceneEntry;

    void ReadBuildList();
    void ReadLayers();
    TemplateEntry& LoadTemplate(std::string_view resourcePath);
    std::shared_ptr<const content::ObjectSpec> TemplateFor(std::string_view resourcePath, std::string& error);
    const SceneEntry& LoadSceneSpec(std::string_view name);
    std::vector<std::unique_ptr<GameObject>> BuildScene(const SceneEntry& entry, std::vector<std::string>& errors);

    ContentPaths paths_;
    std::vector<std::string> buildList_;
    std::string buildListError_;
    LayerRules layers_;
    bool layersDeclared_ = false;
    std::vector<std::string> layerErrors_;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> files_;  // CheckName's answers
    std::map<std::string, std::unique_ptr<TemplateEntry>, std::less<>> templates_;
    std::map<std::string, std::unique_ptr<SceneEntry>, std::less<>> scenes_;
    std::vector<std::string> loading_;  // templates being parsed, outermost first: finds cycles
    std::size_t documentsParsed_ = 0;
};

}  // namespace engine
