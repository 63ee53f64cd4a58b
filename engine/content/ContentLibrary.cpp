/*
 * Turns scene and template files into game objects in two stages: a parsed spec that is cached by
 * name, and a fresh set of objects built from that spec on request. The caches keep failures as
 * well as successes, so a broken file is read once and its stored errors answer later requests.
 * While a document is parsed, the parser calls back into TemplateFor for the templates it uses, so
 * loading can recurse, and loading_ is the stack that stops cycles. The build list and layers are
 * read in the constructor because name checks during parsing depend on them. ValidateAll runs the
 * same loading and building paths over whole folders.
 */
#include "engine/content/ContentLibrary.h"

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <system_error>

#include "engine/content/ContentPaths.h"
#include "engine/content/JsonFile.h"
#include "engine/content/ObjectSpec.h"
#include "engine/content/SpecBuilder.h"
#include "engine/content/SpecParser.h"
#include "engine/content/XmlFile.h"
#include "engine/core/GameObject.h"

namespace engine {

using content::FormatError;
using content::ObjectSpec;
using content::SceneSpec;

// The stored outcome of loading one template. A set `parsed` does not mean the template is usable:
// Instantiate adds build problems to `errors` and leaves `parsed` in place, so both have to be
// checked before spawning.
struct ContentLibrary::TemplateEntry {
    std::shared_ptr<const ObjectSpec> parsed;  // null when the file is missing or broken
    std::vector<std::string> errors;
    // Set when the file itself is missing or refused: then its one message says it all.
    bool fileProblem = false;
    // Building is deterministic, so a template whose values fail once always fails; keeping the
    // outcome spares a broken pool from rebuilding (and re-reporting) on every spawn.
    bool built = false;
};

// The stored outcome of loading one scene. `file` stays empty when the name itself was refused,
// and `errors` holds load problems only; build problems go to the caller of BuildScene each time.
struct ContentLibrary::SceneEntry {
    std::string file;  // display name
    std::shared_ptr<const SceneSpec> parsed;
    std::vector<std::string> errors;
};

namespace {

constexpr const char* kBuildFile = "build.json";

// Shortens a list to one message: three errors give the first followed by "(and 2 more problems)",
// and an empty list gives an empty string.
std::string FirstWithCount(const std::vector<std::string>& errors) {
    if (errors.empty()) return {};
    std::string out = errors.front();
    if (errors.size() > 1) out += " (and " + std::to_string(errors.size() - 1) + " more problems)";
    return out;
}

}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path root) : paths_(std::move(root)) {
    ReadBuildList();
    ReadLayers();
}

// Defined here rather than in the header because the maps own TemplateEntry and SceneEntry through
// unique_ptr, whose deleter needs the complete types.
ContentLibrary::~ContentLibrary() = default;

void ContentLibrary::ReadBuildList() {
    const std::string file = paths_.DisplayName(kBuildFile);
    nlohmann::json doc;
    if (auto error = content::ReadJsonFile(paths_.Root() / kBuildFile, file, doc)) {
        buildListError_ = *error;
        return;
    }
    // Keeps only the first problem, but reading goes on after it, so the valid scenes of a partly
    // wrong list still load.
    auto fail = [&](const std::string& pointer, const std::string& reason) {
        if (buildListError_.empty()) buildListError_ = FormatError(file, pointer, reason);
    };
    // The order of these tests matters: indexing a non-object with a string key throws, and
    // indexing a missing key of a mutable json object would insert a null.
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
        fail("", "the build list is { \"scenes\": [\"Splash\", ...] }");
        return;
    }
    for (const auto& [key, value] : doc.items())
        if (key != "scenes") fail(content::PointerChild("", key), "unknown key '" + key + "'");
    const auto& scenes = doc["scenes"];
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        const std::string pointer = content::PointerChild("/scenes", i);
        if (!scenes[i].is_string()) {
            fail(pointer, std::string("expected a scene name, found ") + content::JsonKindName(scenes[i]));
            continue;
        }
        const std::string name = scenes[i].get<std::string>();
        if (auto bad = ContentPaths::CheckRelative(name)) {
            fail(pointer, "scene name '" + name + "' is refused: " + *bad);
            continue;
        }
        // A repeated name is dropped, not stored, because a scene's build index is its position in
        // buildList_: from ["A", "A", "B"], B gets index 1.
        if (std::find(buildList_.begin(), buildList_.end(), name) != buildList_.end()) {
            fail(pointer, "scene '" + name + "' is listed twice");
            continue;
        }
        buildList_.push_back(name);
    }
}

// ------------------------------------------------------------------------------- templates

ContentLibrary::TemplateEntry& ContentLibrary::LoadTemplate(std::string_view resourcePath) {
    // Entries are held by pointer and are not removed while the library lives, so the returned
    // reference survives later insertions, including those made by nested loads.
    if (auto it = templates_.find(resourcePath); it != templates_.end()) return *it->second;
    auto entry = std::make_unique<TemplateEntry>();
    std::string error;
    auto relative = paths_.RelativeFile(resourcePath, ResourceKind::Template, error);
    std::error_code ec;
    if (!relative) {
        entry->fileProblem = true;
        entry->errors.push_back(error);
    } else if (!std::filesystem::is_regular_file(paths_.Root() / *relative, ec)) {
        entry->fileProblem = true;
        entry->errors.push_back("no template '" + std::string(resourcePath) + "' (" + paths_.DisplayName(*relative) +
                                " does not exist)");
    } else {
        const std::string file = paths_.DisplayName(*relative);
        nlohmann::json doc;
        // Counted before the read, so a file with a syntax error counts as well.
        ++documentsParsed_;
        if (auto syntax = content::ReadJsonFile(paths_.Root() / *relative, file, doc)) {
            entry->errors.push_back(*syntax);
        } else {
            auto parsed = std::make_shared<ObjectSpec>();
            // The path is on the stack exactly while its document is parsed. The entry enters
            // templates_ only afterwards, so this stack is the one place where a nested request
            // can see that the template is already in progress.
            loading_.emplace_back(resourcePath);
            content::SpecParser parser(
                file, [this](std::string_view p, std::string& e) { return TemplateFor(p, e); }, entry->errors);
            parser.SetNameCheck([this](NameKind k, std::string_view n) { return CheckName(k, n); });
            const bool ok = parser.ParseTemplate(doc, *parsed);
            loading_.pop_back();
            // A failed parse leaves `parsed` null, which is what TemplateFor, HasResource and
            // Instantiate test.
            if (ok) entry->parsed = std::move(parsed);
        }
    }
    auto [it, inserted] = templates_.emplace(std::string(resourcePath), std::move(entry));
    return *it->second;
}

std::shared_ptr<const ObjectSpec> ContentLibrary::TemplateFor(std::string_view resourcePath, std::string& error) {
    // Must come before LoadTemplate: a template still being parsed is not cached, so a cycle would
    // otherwise recurse without end. The message starts at the repeated path: with x, a, b on the
    // stack and a requested, it reads "a -> b -> a".
    if (auto at = std::find(loading_.begin(), loading_.end(), resourcePath); at != loading_.end()) {
        error = "template cycle: ";
        for (auto it = at; it != loading_.end(); ++it) error += *it + " -> ";
        error += std::string(resourcePath);
        return nullptr;
    }
    const TemplateEntry& entry = LoadTemplate(resourcePath);
    if (entry.parsed) return entry.parsed;
    // A broken template points at its own first problem, which names its file.
    error = entry.fileProblem
                ? entry.errors.front()
                : "template '" + std::string(resourcePath) + "' cannot be used: " + FirstWithCount(entry.errors);
    return nullptr;
}

// Does not load anything. Before the template is loaded the answer rests on the file's existence
// alone; afterwards it tells whether parsing succeeded, so a file with broken syntax can go from
// true to false.
bool ContentLibrary::HasResource(std::string_view resourcePath) const {
    if (auto it = templates_.find(resourcePath); it != templates_.end()) return it->second->parsed != nullptr;
    std::string error;
    auto file = paths_.Resolve(resourcePath, ResourceKind::Template, error);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

std::unique_ptr<GameObject> ContentLibrary::Instantiate(std::string_view resourcePath, std::string& error) {
    TemplateEntry& entry = LoadTemplate(resourcePath);
    // The errors may come from parsing or from an earlier failed build; either way the spawn is
    // refused without building again.
    if (!entry.parsed || !entry.errors.empty()) {
        error = FirstWithCount(entry.errors);
        return nullptr;
    }
    std::vector<std::string> problems;
    content::SpecBuilder builder(problems);
    std::unique_ptr<GameObject> object = builder.BuildTemplate(*entry.parsed);
    if (!problems.empty()) {
        // Storing the problems makes the check above refuse later calls. The partly built object
        // is destroyed on return.
        entry.errors = std::move(problems);
        error = FirstWithCount(entry.errors);
        return nullptr;
    }
    // Tells ValidateAll that this template has already been built without problems, so it need not
    // be tried again.
    entry.built = true;
    return object;
}

// ---------------------------------------------------------------------------------- scenes

const ContentLibrary::SceneEntry& ContentLibrary::LoadSceneSpec(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) return *it->second;
    auto entry = std::make_unique<SceneEntry>();
    std::string error;
    auto relative = paths_.RelativeFile(name, ResourceKind::Scene, error);
    if (!relative) {
        entry->errors.push_back(error);
    } else {
        entry->file = paths_.DisplayName(*relative);
        nlohmann::json doc;
        std::error_code ec;
        // A missing file is not counted; its error message is left to ReadJsonFile just below.
        if (std::filesystem::is_regular_file(paths_.Root() / *relative, ec)) ++documentsParsed_;
        if (auto failure = content::ReadJsonFile(paths_.Root() / *relative, entry->file, doc)) {
            entry->errors.push_back(*failure);
        } else {
            auto parsed = std::make_shared<SceneSpec>();
            // The scene is not pushed on loading_, since that stack holds template paths only; a
            // cycle is found among the templates the scene pulls in.
            content::SpecParser parser(
                entry->file, [this](std::string_view p, std::string& e) { return TemplateFor(p, e); }, entry->errors);
            parser.SetNameCheck([this](NameKind k, std::string_view n) { return CheckName(k, n); });
            if (parser.ParseScene(doc, *parsed)) entry->parsed = std::move(parsed);
        }
    }
    auto [it, inserted] = scenes_.emplace(std::string(name), std::move(entry));
    return *it->second;
}

// Appends the load errors and then the build errors, and may return objects even when there were
// some. The caller decides by looking at `errors`, not at whether the result is empty.
std::vector<std::unique_ptr<GameObject>> ContentLibrary::BuildScene(const SceneEntry& entry,
                                                                    std::vector<std::string>& errors) {
    errors.insert(errors.end(), entry.errors.begin(), entry.errors.end());
    if (!entry.parsed) return {};
    content::SpecBuilder builder(errors);
    return builder.BuildScene(*entry.parsed);
}

bool ContentLibrary::PrepareScene(std::string_view name, PreparedScene& out, std::string& error) {
    auto listed = std::find(buildList_.begin(), buildList_.end(), name);
    if (listed == buildList_.end()) {
        error = "scene '" + std::string(name) + "' is not in the build list (" + paths_.DisplayName(kBuildFile) + ")";
        if (!buildListError_.empty()) error += "; the build list itself failed: " + buildListError_;
        return false;
    }
    std::vector<std::string> problems;
    // `problems` starts empty, so one load or build problem is enough to refuse the scene; the
    // roots are then destroyed and `out` is left untouched.
    std::vector<std::unique_ptr<GameObject>> roots = BuildScene(LoadSceneSpec(name), problems);
    if (!problems.empty()) {
        error = FirstWithCount(problems);
        return false;
    }
    out.name = std::string(name);
    // The distance from the start of the list is the index: in ["Splash", "Menu"], Menu gets 1.
    out.buildIndex = static_cast<int>(listed - buildList_.begin());
    out.roots = std::move(roots);
    return true;
}

// ----------------------------------------------------------------------------------- texts

bool ContentLibrary::LoadText(std::string_view name, pugi::xml_document& out, std::string& error) const {
    auto relative = paths_.RelativeFile(name, ResourceKind::Text, error);
    if (!relative) return false;
    // Texts are not cached: each call loads the file again into the caller's document.
    return content::LoadXmlFile(paths_.Root() / *relative, paths_.DisplayName(*relative), out, error);
}

// -------------------------------------------------------------------------------- checking

std::vector<std::string> ContentLibrary::ValidateAll(const BuiltVisitor& visit) {
    std::vector<std::string> problems;
    std::error_code ec;
    // Without the folder every later check would fail for the same reason, so this one message
    // stands for them all.
    if (!std::filesystem::is_directory(paths_.Root(), ec)) {
        problems.push_back("content folder '" + paths_.Root().string() + "' does not exist");
        return problems;
    }
    if (!buildListError_.empty()) problems.push_back(buildListError_);
    if (!layersDeclared_)
        problems.push_back(paths_.DisplayName(kLayersFile) +
                           ": the file does not exist (it lists the sorting layers, layers and tags content may use)");
    problems.insert(problems.end(), layerErrors_.begin(), layerErrors_.end());
    // Only looks for listed scenes that have no file. The scenes themselves are loaded in the next
    // loop, which walks the folder and so also reaches unlisted ones.
    for (std::size_t i = 0; i < buildList_.size(); ++i) {
        std::string error;
        auto file = paths_.Resolve(buildList_[i], ResourceKind::Scene, error);
        if (file && !std::filesystem::is_regular_file(*file, ec))
            problems.push_back(FormatError(paths_.DisplayName(kBuildFile), content::PointerChild("/scenes", i),
                                           "scene '" + buildList_[i] + "' has no file " +
                                               paths_.DisplayName("scenes/" + buildList_[i] + ".json")));
    }
    for (const std::string& name : ListFiles(paths_.Root() / "scenes", ".json")) {
        const SceneEntry& entry = LoadSceneSpec(name);
        // Built even without a visitor, because building is what finds bad values. The objects die
        // at the end of each round, so a visitor must not keep references to them.
        std::vector<std::unique_ptr<GameObject>> roots = BuildScene(entry, problems);
        if (visit)
            for (auto& root : roots) visit(entry.file, *root);
    }
    for (const std::string& path : ListFiles(paths_.Root() / "resources", ".json")) {
        TemplateEntry& entry = LoadTemplate(path);
        // Instantiate is called for its side effect: a failed build writes its problems into this
        // same entry, where they are collected below, so the returned object and `error` can be
        // ignored.
        if (entry.parsed && entry.errors.empty() && !entry.built) {
            std::string error;
            Instantiate(path, error);
        }
        std::string error;
        auto file = paths_.RelativeFile(path, ResourceKind::Template, error);
        if (visit && entry.parsed && file) {
            // Also a template that would not spawn: what it holds can still be checked.
            std::vector<std::string> again;  // the entry has them already
            content::SpecBuilder builder(again);
            if (std::unique_ptr<GameObject> root = builder.BuildTemplate(*entry.parsed))
                visit(paths_.DisplayName(*file), *root);
        }
        // Has to follow the trial build above, or the problems it found would be missing from the
        // report.
        problems.insert(problems.end(), entry.errors.begin(), entry.errors.end());
    }
    for (const std::string& name : ListFiles(paths_.Root() / "texts", ".xml")) {
        pugi::xml_document doc;
        std::string error;
        if (!LoadText(name, doc, error)) problems.push_back(error);
    }
    // A template used by many objects reports the same problem from each of them.
    std::set<std::string> seen;
    // Keeps the first occurrence of each message in its original place: x, y, x becomes x, y. The
    // set stores its own copy, so the string can then be moved out.
    std::vector<std::string> unique;
    for (auto& p : problems)
        if (seen.insert(p).second) unique.push_back(std::move(p));
    return unique;
}

}  // namespace engine
