/*
 * Turns the JSON of a scene or template into ObjectSpec trees and reports problems with their JSON
 * pointers. ParseScene and ParseTemplate reset the state and start the recursion. ParseObject
 * first copies the named template into the result, then lays the entry's own keys over it;
 * ParseComponent and ParseChildren decide whether an entry overrides something from the template
 * or adds something new. Fail records a problem without ending the parse, so one run can report
 * several. sceneDocument_ and the depth passed down give each field the scope from which
 * SpecBuilder later resolves its references.
 */
#include "engine/content/SpecParser.h"

#include <algorithm>
#include <array>

#include "engine/content/JsonFile.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::content {

namespace {

using Json = nlohmann::json;

// Used to refuse unknown keys. kObjectKeyList repeats these names for the message, so a new key
// goes into both, and the array size changes with it.
constexpr std::array<std::string_view, 13> kObjectKeys{"name",     "active", "tag",        "layer",    "position",
                                                       "rotation", "scale",  "components", "children", "template",
                                                       "count",    "with",   "each"};
constexpr std::string_view kObjectKeyList =
    "name, active, tag, layer, position, rotation, scale, components, children, template, count, with, each";

bool IsObjectKey(std::string_view key) {
    return std::find(kObjectKeys.begin(), kObjectKeys.end(), key) != kObjectKeys.end();
}

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

}  // namespace

// The file name is shared, not copied: each Origin made in ParseFields holds the same pointer, so
// the specs can outlive the parser.
SpecParser::SpecParser(std::string file, TemplateLookup templates, std::vector<std::string>& errors)
    : file_(std::make_shared<const std::string>(std::move(file))), templates_(std::move(templates)), errors_(errors) {}

// Sets the flag that ParseScene and ParseTemplate return inverted. Whether to stop after a problem
// is up to the caller of Fail.
void SpecParser::Fail(const std::string& pointer, const std::string& reason) {
    failed_ = true;
    errors_.push_back(FormatError(*file_, pointer, reason));
}

// Asks names_, which returns a message for an unknown name and nothing for a known one; without
// names_, names go unchecked. An array is checked item by item, so a bad "y" in ["x", "y"] at "/a"
// is reported at "/a/1".
void SpecParser::CheckName(NameKind kind, const Json& value, const std::string& pointer) {
    if (kind == NameKind::None || !names_) return;
    // A field of names may hold a list of them; a value of the wrong type is its reader's to report.
    if (value.is_array()) {
        for (std::size_t i = 0; i < value.size(); ++i) CheckName(kind, value[i], PointerChild(pointer, i));
        return;
    }
    if (!value.is_string()) return;
    // A name that names nothing does not stop the document from being read: the document still
    // fails to load, but content checks can go on looking inside it.
    if (auto unknown = names_(kind, value.get<std::string>()))
        errors_.push_back(FormatError(*file_, pointer, *unknown));
}

// Returns true when nothing went through Fail. CheckName writes to errors_ directly, so the caller
// has to look there as well for unknown names.
bool SpecParser::ParseScene(const Json& document, SceneSpec& out) {
    sceneDocument_ = true;
    failed_ = false;
    if (!document.is_object()) {
        Fail("", std::string("a scene is an object { \"objects\": [...] }, found ") + JsonKindName(document));
        return false;
    }
    for (const auto& [key, value] : document.items())
        if (key != "objects")
            Fail(PointerChild("", key), "unknown key " + Quoted(key) + " (a scene has only \"objects\")");
    auto objects = document.find("objects");
    if (objects == document.end()) {
        Fail("", "a scene needs \"objects\": [...]");
        return false;
    }
    if (!objects->is_array()) {
        Fail("/objects", std::string("expected an array of objects, found ") + JsonKindName(*objects));
        return false;
    }
    for (std::size_t i = 0; i < objects->size(); ++i) {
        ParseNew((*objects)[i], PointerChild("/objects", i), 0, out.roots);
    }
    return !failed_;
}

bool SpecParser::ParseTemplate(const Json& document, ObjectSpec& out) {
    sceneDocument_ = false;
    failed_ = false;
    ParseObject(document, "", 0, out, Mode::TemplateRoot);
    return !failed_;
}

// Returns false only if `j` is not an object; other problems go through Fail and still give true.
// What `out` holds on entry matters: in Merge mode it is the template's child, so an absent key
// leaves that child's value alone.
bool SpecParser::ParseObject(const Json& j, const std::string& pointer, int depth, ObjectSpec& out, Mode mode) {
    if (!j.is_object()) {
        Fail(pointer, std::string("expected an object, found ") + JsonKindName(j));
        return false;
    }
    for (const auto& [key, value] : j.items())
        if (!IsObjectKey(key))
            Fail(PointerChild(pointer, key),
                 "unknown key " + Quoted(key) + " (an object has " + std::string(kObjectKeyList) + ")");

    const bool overriding = mode == Mode::With || mode == Mode::Item;
    if (auto t = j.find("template"); t != j.end() && overriding) {
        Fail(PointerChild(pointer, "template"), "an override cannot change the template of the object it overrides");
    } else if (t != j.end()) {
        // This has to come before the other keys, because the copy replaces all of `out`. The
        // shared template stays unchanged; its fields bring their own origin and scope, so errors
        // and references still refer to the document that wrote them.
        const std::string tp = PointerChild(pointer, "template");
        std::string error;
        std::shared_ptr<const ObjectSpec> base = t->is_string() ? templates_(t->get<std::string>(), error) : nullptr;
        if (base)
            out = *base;
        else
            Fail(tp, t->is_string() ? error : std::string("expected a template path, found ") + JsonKindName(*t));
    }
    // An "each" entry may leave the name to its items (ParseNew checks every copy has one).
    const bool templated = overriding || mode == Mode::Merge || j.contains("template") ||
                           (mode == Mode::Fresh && j.contains("each"));
    // Components and children already present came from a template: entries may override them.
    // Anything this entry itself adds is never a target, so two entries of one type add two.
    const std::size_t fromTemplateComponents = out.components.size();
    // Must be read after the template copy and before the lists grow; an index below the count
    // marks an item that can be overridden.
    const std::size_t fromTemplateChildren = out.children.size();

    if (auto n = j.find("name"); n != j.end()) {
        const std::string np = PointerChild(pointer, "name");
        if (!n->is_string() || n->get<std::string>().empty())
            Fail(np, "expected a non-empty name");
        else if (n->get<std::string>().find('/') != std::string::npos)
            Fail(np, "a name cannot contain '/': object paths use it");
        else if (mode != Mode::Merge)  // a merged child's name is what found it
            out.name = n->get<std::string>();
    } else if (!templated) {
        Fail(pointer, "an object needs a \"name\"");
    }

    if (auto a = j.find("active"); a != j.end()) {
        if (a->is_boolean())
            out.active = a->get<bool>();
        else
            Fail(PointerChild(pointer, "active"), std::string("expected true or false, found ") + JsonKindName(*a));
    }
    for (const char* key : {"tag", "layer"}) {
        auto s = j.find(key);
        if (s == j.end()) continue;
        if (s->is_string()) {
            // The string is stored even if CheckName finds it unknown; that problem goes to
            // errors_ without failing the parse.
            const bool tag = std::string_view(key) == "tag";
            (tag ? out.tag : out.layer) = s->get<std::string>();
            CheckName(tag ? NameKind::Tag : NameKind::Layer, *s, PointerChild(pointer, key));
        } else
            Fail(PointerChild(pointer, key), std::string("expected a string, found ") + JsonKindName(*s));
    }
    ParseTransform(j, pointer, out);

    // 0 is accepted and makes SpecBuilder build no copy, so an entry that overrides a template's
    // child can drop it with "count": 0. An unsigned value too large for long long reads as
    // negative and is refused by the same test.
    if (auto c = j.find("count"); c != j.end()) {
        const std::string cp = PointerChild(pointer, "count");
        if (mode == Mode::TemplateRoot)
            Fail(cp, "\"count\" belongs on the object that uses a template, not on the template's root");
        else if (mode == Mode::Item || j.contains("each"))
            Fail(cp, "\"count\" and \"each\" cannot be combined: each item is one copy");
        else if (!c->is_number_integer() || c->get<long long>() < 0 || c->get<long long>() > kMaxCount)
            Fail(cp, "expected a whole number from 0 to " + std::to_string(kMaxCount));
        else
            out.count = c->get<int>();
    }

    if (auto cs = j.find("components"); cs != j.end()) {
        const std::string cp = PointerChild(pointer, "components");
        if (!cs->is_array()) {
            Fail(cp, std::string("expected an array of components, found ") + JsonKindName(*cs));
        } else {
            for (std::size_t i = 0; i < cs->size(); ++i)
                ParseComponent((*cs)[i], PointerChild(cp, i), depth, out, fromTemplateComponents);
        }
    }
    if (auto ch = j.find("children"); ch != j.end())
        ParseChildren(*ch, PointerChild(pointer, "children"), depth, out, fromTemplateChildren);
    if (j.contains("each") && mode != Mode::Fresh)
        Fail(PointerChild(pointer, "each"),
             "\"each\" makes new objects: it belongs on a scene's object or an appended child, not on " +
                 std::string(mode == Mode::TemplateRoot ? "a template's root"
                             : mode == Mode::Merge      ? "an entry that overrides a template's child"
                                                        : "an override"));
    // Comes last, when `out` already holds the template's content and this entry's own components
    // and children.
    if (auto w = j.find("with"); w != j.end()) ParseWith(*w, PointerChild(pointer, "with"), depth, out);
    return true;
}

// Writes `out` only on success, so after an error the default or template value stays.
bool SpecParser::ReadVector(const Json& j, const std::string& pointer, float defaultZ, bool allowNumber, Vec3& out) {
    if (allowNumber && j.is_number()) {
        out = {j.get<float>(), j.get<float>(), j.get<float>()};
        return true;
    }
    const bool shapeOk = j.is_array() && (j.size() == 2 || j.size() == 3) &&
                         std::all_of(j.begin(), j.end(), [](const Json& e) { return e.is_number(); });
    if (!shapeOk) {
        Fail(pointer, std::string("expected [x, y] or [x, y, z]") + (allowNumber ? " or a number" : "") + ", found " +
                          JsonKindName(j));
        return false;
    }
    // A scale passes defaultZ 1, so [2, 3] gives (2, 3, 1); a position passes 0, so [2, 3] gives
    // (2, 3, 0).
    out = {j[0].get<float>(), j[1].get<float>(), j.size() == 3 ? j[2].get<float>() : defaultZ};
    return true;
}

void SpecParser::ParseTransform(const Json& j, const std::string& pointer, ObjectSpec& out) {
    if (auto p = j.find("position"); p != j.end())
        ReadVector(*p, PointerChild(pointer, "position"), 0, false, out.position);
    if (auto s = j.find("scale"); s != j.end()) ReadVector(*s, PointerChild(pointer, "scale"), 1, true, out.scale);
    // Unlike position and scale, a list needs all three numbers here: 90 alone gives (0, 0, 90),
    // and [0, 90] is refused.
    if (auto r = j.find("rotation"); r != j.end()) {
        const std::string rp = PointerChild(pointer, "rotation");
        // A single number is the rotation about z, the only one a flat scene usually needs.
        if (r->is_number())
            out.rotation = {0, 0, r->get<float>()};
        else if (r->is_array() && r->size() == 3)
            ReadVector(*r, rp, 0, false, out.rotation);
        else
            Fail(rp, std::string("expected [x, y, z] in degrees or a number (about z), found ") + JsonKindName(*r));
    }
}

// Overrides a component that came from the template or adds a new one at the end. A bad type or
// index skips the whole entry, since its fields could not be matched to a component.
void SpecParser::ParseComponent(const Json& j, const std::string& pointer, int depth, ObjectSpec& out,
                                std::size_t fromTemplate) {
    if (!j.is_object()) {
        Fail(pointer, std::string("expected a component { \"type\": ... }, found ") + JsonKindName(j));
        return;
    }
    auto t = j.find("type");
    if (t == j.end() || !t->is_string()) {
        Fail(t == j.end() ? pointer : PointerChild(pointer, "type"), "a component needs \"type\": its registered name");
        return;
    }
    const std::string typeName = t->get<std::string>();
    const TypeInfo* type = Registry::Get().Find(typeName);
    if (!type) {
        Fail(PointerChild(pointer, "type"), "unknown component type " + Quoted(typeName));
        return;
    }
    if (!type->create) {
        Fail(PointerChild(pointer, "type"),
             "component type " + Quoted(typeName) + " cannot be created (it is abstract)");
        return;
    }

    // Which template component the entry overrides, if any: the first of its type, or the one
    // "index" picks among those of its type.
    std::size_t wanted = 0;
    bool explicitIndex = false;
    if (auto ix = j.find("index"); ix != j.end()) {
        if (!ix->is_number_integer() || ix->get<long long>() < 0) {
            Fail(PointerChild(pointer, "index"), "expected a whole number >= 0");
            return;
        }
        wanted = ix->get<std::size_t>();
        explicitIndex = true;
    }
    std::size_t target = out.components.size();
    std::size_t seen = 0;
    // `seen` grows only for components of this type, because && evaluates it after the type test.
    // With types X, Y, X and wanted = 1: i = 0 compares 0 and leaves seen at 1, i = 1 is skipped,
    // i = 2 compares 1 and sets target = 2. If none fits, target keeps the out-of-range size and
    // `seen` is the number of that type.
    for (std::size_t i = 0; i < fromTemplate && target == out.components.size(); ++i)
        if (out.components[i].type == type && seen++ == wanted) target = i;
    if (target == out.components.size()) {
        // Without "index" a missing target means a new component; with it, the entry asks for an
        // override, so nothing is added.
        if (explicitIndex) {
            Fail(PointerChild(pointer, "index"), "there is no " + typeName + " at index " + std::to_string(wanted) +
                                                     " to override (the template has " + std::to_string(seen) + ")");
            return;
        }
        out.components.push_back(ComponentSpec{type, true, {}});
    }
    // Taken after the push_back, which may move the vector's storage and leave an earlier
    // reference dangling.
    ComponentSpec& parsed = out.components[target];
    if (auto as = j.find("as"); as != j.end()) {
        if (target < fromTemplate)
            Retype(*as, PointerChild(pointer, "as"), parsed);
        else
            Fail(PointerChild(pointer, "as"), "\"as\" changes the type of a template's component, and there is no " +
                                                  typeName + " to change (this entry adds one)");
    }
    // Passes parsed.type, not the local `type`, so the fields are checked against the type the
    // component holds after "as" was handled.
    ParseFields(j, pointer, depth, *parsed.type, parsed);
}

void SpecParser::ParseFields(const Json& j, const std::string& pointer, int depth, const TypeInfo& type,
                             ComponentSpec& parsed) {
    for (const auto& [key, value] : j.items()) {
        if (key == "type" || key == "index" || key == "as") continue;
        const std::string fp = PointerChild(pointer, key);
        if (key == "enabled") {
            if (value.is_boolean())
                parsed.enabled = value.get<bool>();
            else
                Fail(fp, std::string("expected true or false, found ") + JsonKindName(value));
            continue;
        }
        const FieldInfo* field = type.FindField(key);
        if (!field) {
            Fail(fp, "unknown field " + Quoted(key) + " of component type " + Quoted(type.name));
            continue;
        }
        CheckName(field->names, value, fp);
        // In a template the scope is the object's depth in that document: a field on a grandchild
        // of the root stores up = 2. A value written in a scene gets the scene scope even when it
        // overrides a field of a template's object.
        FieldSpec f{field, value, Origin{file_, fp}, sceneDocument_ ? RefScope{true, 0} : RefScope{false, depth}};
        auto same = std::find_if(parsed.fields.begin(), parsed.fields.end(),
                                 [field](const FieldSpec& s) { return s.field == field; });
        // A field is held once: a later value takes the place of the earlier one, with its own
        // origin and scope, and keeps that position in the load order.
        if (same != parsed.fields.end())
            *same = std::move(f);
        else
            parsed.fields.push_back(std::move(f));
    }
}

void SpecParser::ParseChildren(const Json& j, const std::string& pointer, int depth, ObjectSpec& out,
                               std::size_t fromTemplate) {
    if (!j.is_array()) {
        Fail(pointer, std::string("expected an array of objects, found ") + JsonKindName(j));
        return;
    }
    for (std::size_t i = 0; i < j.size(); ++i) {
        const Json& entry = j[i];
        const std::string cp = PointerChild(pointer, i);
        // An entry naming a template child (and no template of its own) overrides that child.
        std::size_t match = fromTemplate;
        if (entry.is_object() && !entry.contains("template") && !entry.contains("each")) {
            auto n = entry.find("name");
            if (n != entry.end() && n->is_string())
                for (std::size_t k = 0; k < fromTemplate && match == fromTemplate; ++k)
                    if (out.children[k].name == n->get<std::string>()) match = k;
        }
        // fromTemplate itself stands for no match, since valid targets lie below it. Of two
        // template children with one name the first is taken.
        if (match < fromTemplate) {
            // Depth grows by one even for a template's child, because it counts levels in the
            // document being read, not in the template the child came from.
            ParseObject(entry, cp, depth + 1, out.children[match], Mode::Merge);
            continue;
        }
        // ParseNew gets the list rather than one slot, because an entry with "each" can stand for
        // several objects.
        ParseNew(entry, cp, depth + 1, out.children);
    }
}

}  // namespace engine::content
