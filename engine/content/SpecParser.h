#pragma once
// Private to the content module: turns one parsed JSON document (a scene or a template) into its
// ObjectSpec form. Every name is resolved here, once: component types and fields against the
// registry, templates through the lookup the library passes in. An unknown name is an error.
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ObjectSpec.h"
#include "engine/reflect/NameKind.h"

namespace engine {
struct TypeInfo;
}

namespace engine::content {

/// The parsed template at a resource path, or null with `error` set (missing, broken, a cycle).
using TemplateLookup = std::function<std::shared_ptr<const ObjectSpec>(std::string_view path, std::string& error)>;
/// Null when a name of that kind exists, else the reason it does not.
using NameCheck = std::function<std::optional<std::string>(NameKind kind, std::string_view name)>;

class SpecParser {
public:
    /// Most copies of one object a "count" may ask for; more is surely a typo.
    static constexpr int kMaxCount = 10000;

    /// Problems are appended to `errors`, each naming `file`, the JSON pointer and the reason.
    SpecParser(std::string file, TemplateLookup templates, std::vector<std::string>& errors);

    /// Tags, layers and the names that fields hold (NameKind) are checked with `check` from now on.
    /// A name that names nothing is reported but leaves the parse successful: the caller refuses
    /// to build a document that has any problem.
    void SetNameCheck(NameCheck check) { names_ = std::move(check); }

    /// `{ "objects": [ OBJECT, ... ] }`. False when any problem was found.
    bool ParseScene(const nlohmann::json& document, SceneSpec& out);
    /// One OBJECT, the template root. False when any problem was found.
    bool ParseTemplate(const nlohmann::json& document, ObjectSpec& out);

private:
    /// Fresh: a new object. Merge: a child entry overriding the template child of its name.
    /// TemplateRoot: a template file's root. With: a "with" value, Item: an "each" item; both
    /// override an object already made and may rename it.
    enum class Mode { Fresh, Merge, TemplateRoot, With, Item };

    /// Reads `j` into `out`; in the overriding modes `out` is the object the entry overrides.
    /// False when `j` is not an object at all (the caller then drops it).
    bool ParseObject(const nlohmann::json& j, const std::string& pointer, int depth, ObjectSpec& out, Mode mode);
    /// An entry that makes new objects (a scene root or an appended child): one, or one per
    /// item of its "each". SpecTemplateUse.cpp.
    void ParseNew(const nlohmann::json& j, const std::string& pointer, int depth, std::vector<ObjectSpec>& into);
    /// "with": { "CHILD/PATH": OBJECT-OVERRIDE, "CHILD/PATH:Type": FIELDS, ... } applied to `out`,
    /// whose own depth in the document is `depth`. SpecTemplateUse.cpp.
    void ParseWith(const nlohmann::json& j, const std::string& pointer, int depth, ObjectSpec& out);
    /// "as": the template's component `c` becomes one of another type, keeping the fields the
    /// template set (each must be a field of the new type too). SpecTemplateUse.cpp.
    void Retype(const nlohmann::json& as, const std::string& pointer, ComponentSpec& c);
    /// The field keys of a component entry (and "enabled"), into `into`.
    void ParseFields(const nlohmann::json& j, const std::string& pointer, int depth, const TypeInfo& type,
                     ComponentSpec& into);
    void ParseTransform(const nlohmann::json& j, const std::string& pointer, ObjectSpec& out);
    void ParseComponent(const nlohmann::json& j, const std::string& pointer, int depth, ObjectSpec& out,
                        std::size_t fromTemplate);
    void ParseChildren(const nlohmann::json& j, const std::string& pointer, int depth, ObjectSpec& out,
                       std::size_t fromTemplate);
    bool ReadVector(const nlohmann::json& j, const std::string& pointer, float defaultZ, bool allowNumber, Vec3& out);
    void Fail(const std::string& pointer, const std::string& reason);
    void CheckName(NameKind kind, const nlohmann::json& value, const std::string& pointer);

    std::shared_ptr<const std::string> file_;
    TemplateLookup templates_;
    NameCheck names_;
    std::vector<std::string>& errors_;
    bool sceneDocument_ = false;
    bool failed_ = false;
};

}  // namespace engine::content
