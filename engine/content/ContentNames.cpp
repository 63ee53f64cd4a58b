// The names content is checked against when it loads: content/layers.json, and the files that
// sprite, sound, clip and controller names point at.
#include "engine/content/ContentNames.h"

#include <algorithm>
#include <array>

#include "engine/content/ContentLibrary.h"
#include "engine/content/JsonFile.h"

namespace engine {

namespace content {

namespace {

using Json = nlohmann::json;

// The physics layer matrix has one bit per layer.
constexpr std::size_t kMaxLayers = 64;

// Appends the valid names under `key` to `out` and reports the others. A missing key is no error.
// Duplicates are searched for in the whole of `out`, so a name it held before the call counts too.
void ReadNames(const Json& doc, const char* key, std::string_view file, std::vector<std::string>& out,
               std::vector<std::string>& errors) {
    const std::string pointer = PointerChild("", key);
    auto list = doc.find(key);
    if (list == doc.end()) return;
    if (!list->is_array()) {
        errors.push_back(
            FormatError(file, pointer, std::string("expected an array of names, found ") + JsonKindName(*list)));
        return;
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& e = (*list)[i];
        const std::string at = PointerChild(pointer, i);
        // The type test comes first because get<std::string>() throws on any other kind of value.
        if (!e.is_string() || e.get<std::string>().empty()) {
            errors.push_back(FormatError(file, at, std::string("expected a non-empty name, found ") + JsonKindName(e)));
            // A bad entry is skipped and the rest still read, so one load reports every bad name.
            // The pointer uses the index in the document, not in `out`, so it stays right after a
            // skip.
            continue;
        }
        const std::string name = e.get<std::string>();
        if (std::find(out.begin(), out.end(), name) != out.end()) {
            errors.push_back(FormatError(file, at, "'" + name + "' is listed twice"));
            continue;
        }
        out.push_back(name);
    }
}

}  // namespace

// Takes what is valid and reports the rest: after an error `out` may still be partly filled. The
// layers have to be read before neverTouch, whose pairs are checked against them.
void ReadLayerRules(const std::filesystem::path& path, std::string_view file, LayerRules& out,
                    std::vector<std::string>& errors) {
    Json doc;
    if (auto error = ReadJsonFile(path, file, doc)) {
        errors.push_back(*error);
        return;
    }
    constexpr std::array<std::string_view, 4> kKeys{"sortingLayers", "layers", "tags", "neverTouch"};
    if (!doc.is_object()) {
        errors.push_back(FormatError(file, "", "expected { \"sortingLayers\": [...], \"layers\": [...], ... }"));
        return;
    }
    // An unknown key is reported but does not stop the known ones from being read.
    for (const auto& [key, value] : doc.items())
        if (std::find(kKeys.begin(), kKeys.end(), key) == kKeys.end())
            errors.push_back(FormatError(file, PointerChild("", key),
                                         "unknown key '" + key + "' (sortingLayers, layers, tags, neverTouch)"));
    ReadNames(doc, "sortingLayers", file, out.sortingLayers, errors);
    ReadNames(doc, "layers", file, out.layers, errors);
    ReadNames(doc, "tags", file, out.tags, errors);
    // The default layer takes up a place too, so one is added when HasLayer does not find it: 63
    // names without it make 64 and pass, 64 names without it make 65 and are reported.
    if (out.layers.size() + (out.HasLayer(LayerRules::kDefaultLayer) ? 0 : 1) > kMaxLayers)
        errors.push_back(FormatError(file, "/layers",
                                     "more than " + std::to_string(kMaxLayers) + " layers (the default one included)"));

    auto pairs = doc.find("neverTouch");
    if (pairs == doc.end()) return;
    if (!pairs->is_array()) {
        errors.push_back(FormatError(file, "/neverTouch", "expected an array of [LAYER, LAYER] pairs"));
        return;
    }
    for (std::size_t i = 0; i < pairs->size(); ++i) {
        const Json& p = (*pairs)[i];
        const std::string at = PointerChild("/neverTouch", i);
        // The size is tested before p[0] and p[1] are touched, because indexing a const json array
        // past its end is undefined.
        if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string()) {
            errors.push_back(FormatError(file, at, "expected a pair of layer names [LAYER, LAYER]"));
            continue;
        }
        // Both names are checked before deciding, so a pair with two unknown layers gives two
        // errors, at /neverTouch/0/0 and /neverTouch/0/1 for the first pair. The pair is kept only
        // when both are known.
        bool known = true;
        for (std::size_t k = 0; k < 2; ++k)
            if (!out.HasLayer(p[k].get<std::string>())) {
                errors.push_back(FormatError(file, PointerChild(at, k),
                                             "unknown layer '" + p[k].get<std::string>() + "' (not in /layers)"));
                known = false;
            }
        if (known) out.neverTouch.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
    }
}

}  // namespace content

// ---------------------------------------------------------------- ContentLibrary's name checks

void ContentLibrary::ReadLayers() {
    const std::filesystem::path file = paths_.Root() / kLayersFile;
    std::error_code ec;
    // Records that the file exists, not that it is valid: with a broken file the name checks stay
    // on and use whatever could be read. The error_code overload makes a failed lookup count as
    // absent instead of throwing.
    layersDeclared_ = std::filesystem::exists(file, ec);
    if (layersDeclared_) content::ReadLayerRules(file, paths_.DisplayName(kLayersFile), layers_, layerErrors_);
}

// Called by the parser for names found in a document, and returns the reason for refusal or
// nullopt. Layer kinds are compared with the lists from layers.json, scenes with the build list,
// and resources with the files on disk.
std::optional<std::string> ContentLibrary::CheckName(NameKind kind, std::string_view name) const {
    auto unknown = [&](const char* list) -> std::optional<std::string> {
        return "unknown " + std::string(NameKindLabel(kind)) + " '" + std::string(name) + "' (not in " +
               paths_.DisplayName(kLayersFile) + " " + list + ")";
    };
    auto file = [&](ResourceKind resource) -> std::optional<std::string> {
        if (name.empty()) return std::nullopt;  // no sprite, no clip: allowed wherever a name is
        // The kind is part of the key because one name may stand for both a sprite and a sound,
        // each with its own answer.
        const std::string key = std::to_string(static_cast<int>(resource)) + ":" + std::string(name);
        auto it = files_.find(key);
        if (it == files_.end()) {
            std::string error;
            // Failures are remembered as well as hits, so a name used by many objects is looked up
            // once, and a file added later is not noticed by this library.
            const bool found = paths_.FindFile(name, resource, error).has_value();
            it = files_.emplace(key, found ? std::nullopt : std::optional<std::string>(error)).first;
        }
        return it->second;
    };
    switch (kind) {
        case NameKind::SortingLayer:
            // Without layers.json there is no list to compare with, so names of the three layer
            // and tag kinds pass.
            if (layersDeclared_ && !layers_.HasSortingLayer(name)) return unknown("/sortingLayers");
            return std::nullopt;
        case NameKind::Layer:
            if (layersDeclared_ && !layers_.HasLayer(name)) return unknown("/layers");
            return std::nullopt;
        case NameKind::Tag:
            if (layersDeclared_ && !layers_.HasTag(name)) return unknown("/tags");
            return std::nullopt;
        case NameKind::Scene:
            // Being listed is what counts, since PrepareScene refuses other scenes; whether the
            // file exists is checked by ValidateAll.
            if (std::find(buildList_.begin(), buildList_.end(), name) == buildList_.end())
                return "scene '" + std::string(name) + "' is not in the build list (" +
                       paths_.DisplayName("build.json") + ")";
            return std::nullopt;
        // Looks for the file without going through LoadTemplate, so checking a name neither parses
        // the template nor starts a nested load.
        case NameKind::Template: return file(ResourceKind::Template);
        case NameKind::Sprite: return file(ResourceKind::Sprite);
        case NameKind::Sound: return file(ResourceKind::Sound);
        case NameKind::Clip: return file(ResourceKind::Clip);
        case NameKind::Controller: return file(ResourceKind::Animator);
        default: return std::nullopt;  // names inside clips, controllers and types: --validate
    }
}

}  // namespace engine
