// The two forms that make one template serve many objects: "with" overrides a template's
// descendants by path (rename, move, switch off, change a component's fields), and "each" makes
// one object per item of a list, each item overriding a copy of the entry.
#include <string_view>

#include "engine/content/JsonFile.h"
#include "engine/content/SpecParser.h"
#include "engine/reflect/TypeInfo.h"

namespace engine::content {

namespace {

using Json = nlohmann::json;

std::string Quoted(std::string_view s) { return "'" + std::string(s) + "'"; }

/// "(its children: A, B)" for a path that names no child, so the typo is easy to see.
std::string ChildList(const ObjectSpec& parent) {
    if (parent.children.empty()) return " (it has no children)";
    std::string out = " (its children: ";
    // Caps the message: a parent with ten children shows the first eight names and then ", ...".
    constexpr std::size_t kShown = 8;
    for (std::size_t i = 0; i < parent.children.size() && i < kShown; ++i)
        out += (i ? ", " : "") + parent.children[i].name;
    if (parent.children.size() > kShown) out += ", ...";
    return out + ")";
}

// Unlike the child list this one has no cap and repeats a type's name for each component of it, so
// the author of a wrong "index" can count how many there are.
std::string ComponentList(const ObjectSpec& object) {
    if (object.components.empty()) return " (it has no components)";
    std::string out = " (it has ";
    for (std::size_t i = 0; i < object.components.size(); ++i) out += (i ? ", " : "") + object.components[i].type->name;
    return out + ")";
}

}  // namespace

// Without "each" the entry is parsed straight into one object. With it the entry is parsed once as
// a pattern, and each item is then parsed over its own copy, so three good items append three
// objects in list order and an empty list appends none.
void SpecParser::ParseNew(const Json& j, const std::string& pointer, int depth, std::vector<ObjectSpec>& into) {
    if (!j.is_object() || !j.contains("each")) {
        ObjectSpec object;
        if (ParseObject(j, pointer, depth, object, Mode::Fresh)) into.push_back(std::move(object));
        return;
    }
    ObjectSpec pattern;
    // The result can be ignored: `j` is known to be an object here, and problems inside it are
    // already in the error list.
    ParseObject(j, pointer, depth, pattern, Mode::Fresh);
    const Json& items = j.at("each");
    const std::string ep = PointerChild(pointer, "each");
    if (!items.is_array()) {
        Fail(ep, std::string("expected an array of overrides, one per object, found ") + JsonKindName(items));
        return;
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string ip = PointerChild(ep, i);
        // A fresh copy for each item keeps one item's overrides out of the next object.
        ObjectSpec copy = pattern;
        // The item is read at the entry's own depth because it describes the same object, not a
        // child. An item that is not an object is dropped and the rest still run.
        if (!ParseObject(items[i], ip, depth, copy, Mode::Item)) continue;
        // Checked only after the item was applied, since the item may be what supplies the name.
        if (copy.name.empty()) {
            Fail(ip, "this object has no name: give one on the entry, in its template or in the item");
            continue;
        }
        into.push_back(std::move(copy));
    }
}

// Works on a copy of the fields and writes to `c` only at the end, so any failure leaves the
// component with its old type and all its old fields.
void SpecParser::Retype(const Json& as, const std::string& pointer, ComponentSpec& c) {
    const TypeInfo* type = as.is_string() ? Registry::Get().Find(as.get<std::string>()) : nullptr;
    if (!type) {
        Fail(pointer, as.is_string() ? "unknown component type " + Quoted(as.get<std::string>())
                                     : std::string("expected a component type name, found ") + JsonKindName(as));
        return;
    }
    if (!type->create) {
        Fail(pointer, "component type " + Quoted(type->name) + " cannot be created (it is abstract)");
        return;
    }
    std::vector<FieldSpec> fields = c.fields;
    for (FieldSpec& f : fields) {
        // A field carries over only if both its name and its declared type name match; the same
        // name with another type is refused, as the stored value was read for the old type.
        const FieldInfo* same = type->FindField(f.field->name);
        if (!same || same->typeName != f.field->typeName) {
            Fail(pointer, Quoted(type->name) + " has no " + f.field->typeName + " field " + Quoted(f.field->name) +
                              ", which " + *f.origin.file + " sets at " + f.origin.pointer);
            return;
        }
        // The FieldInfo belongs to the type it was found in, so it must be swapped for the new
        // type's entry along with `c.type`.
        f.field = same;
    }
    c.type = type;
    c.fields = std::move(fields);
}

// Runs in two passes: the first turns each key into a Target or reports it, the second applies the
// Targets. A bad key is left out by itself and the others still take effect.
void SpecParser::ParseWith(const Json& j, const std::string& pointer, int depth, ObjectSpec& out) {
    if (!j.is_object()) {
        Fail(pointer, std::string("expected an object { \"CHILD/PATH\": { ... } }, found ") + JsonKindName(j));
        return;
    }
    // Every key is looked up before any is applied, so a rename in one does not change what
    // another names. Children are kept by index: applying may append, which moves vectors.
    struct Target {
        // Child indices from `out` downwards; empty means `out` itself.
        std::vector<std::size_t> path;
        int depth = 0;
        const TypeInfo* type = nullptr;  // set for "PATH:Type"
        std::size_t component = 0;
        const Json* value = nullptr;
        std::string pointer;
    };
    std::vector<Target> targets;
    for (const auto& [key, value] : j.items()) {
        Target t{{}, depth, nullptr, 0, &value, PointerChild(pointer, key)};
        const std::size_t colon = key.find(':');
        // With no colon `find` gives npos and `substr` keeps the whole key. "Body/Arm:Light"
        // splits at 8 into the path "Body/Arm" and the type "Light".
        std::string_view rest = std::string_view(key).substr(0, colon);
        ObjectSpec* at = &out;
        bool found = true;
        while (found && !rest.empty()) {
            const std::size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            // Empty parts and "." stay where they are, so "A//B" and "./A/B" both mean "A/B", and
            // ":Light" means a component of `out` itself.
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                Fail(t.pointer, "'..' is not allowed: \"with\" reaches only the objects below its own");
                found = false;
                break;
            }
            // The first child of that name wins; a later one with the same name cannot be reached
            // by path.
            std::size_t k = 0;
            while (k < at->children.size() && at->children[k].name != part) ++k;
            if (k == at->children.size()) {
                Fail(t.pointer, "no object " + Quoted(part) + " below " + Quoted(at->name) + ChildList(*at));
                found = false;
                break;
            }
            t.path.push_back(k);
            at = &at->children[k];
            // Keeps the depth in step with the path: for `depth` 2, "Body/Arm" is parsed at depth
            // 4.
            ++t.depth;
        }
        if (!found) continue;
        if (colon != std::string::npos) {
            const std::string typeName = key.substr(colon + 1);
            t.type = Registry::Get().Find(typeName);
            if (!t.type) {
                Fail(t.pointer, "unknown component type " + Quoted(typeName) + " (a key is \"CHILD/PATH:Type\")");
                continue;
            }
            if (!value.is_object()) {
                Fail(t.pointer, "expected the fields of " + Quoted(typeName) + " { \"field\": value }, found " +
                                    JsonKindName(value));
                continue;
            }
            if (value.contains("type")) {
                Fail(PointerChild(t.pointer, "type"), "the key already names the component type");
                continue;
            }
            // "index" counts only components of the named type, from 0, and defaults to the first
            // of them.
            std::size_t wanted = 0;
            if (auto ix = value.find("index"); ix != value.end()) {
                if (!ix->is_number_integer() || ix->get<long long>() < 0) {
                    Fail(PointerChild(t.pointer, "index"), "expected a whole number >= 0");
                    continue;
                }
                wanted = ix->get<std::size_t>();
            }
            std::size_t seen = 0;
            // The list's size stands for "not found", and the loop stops as soon as the value
            // changes. For components A, B, B and "B" with index 1, the first B raises `seen` to 1
            // and the second matches, giving position 2. Types are compared exactly, so a derived
            // type does not count.
            t.component = at->components.size();
            for (std::size_t c = 0; c < at->components.size() && t.component == at->components.size(); ++c)
                if (at->components[c].type == t.type && seen++ == wanted) t.component = c;
            if (t.component == at->components.size()) {
                Fail(t.pointer, Quoted(at->name) + " has no " + typeName +
                                    (wanted ? " at index " + std::to_string(wanted) : std::string()) + " to override" +
                                    ComponentList(*at));
                continue;
            }
        }
        targets.push_back(std::move(t));
    }
    // The default nlohmann::json object iterates in sorted key order, not file order, so "A" is
    // applied before "A/B", and that before "A:Light".
    for (const Target& t : targets) {
        // Walked again from `out` for each target, as a pointer kept from the first pass could
        // dangle once a children vector has grown.
        ObjectSpec* at = &out;
        for (std::size_t k : t.path) at = &at->children[k];
        if (t.type) {
            ComponentSpec& component = at->components[t.component];
            // "as" must come before the fields, which are then looked up in the new type. If the
            // change of type fails, they are read against the old one.
            if (auto as = t.value->find("as"); as != t.value->end())
                Retype(*as, PointerChild(t.pointer, "as"), component);
            ParseFields(*t.value, t.pointer, t.depth, *component.type, component);
        } else
            ParseObject(*t.value, t.pointer, t.depth, *at, Mode::With);
    }
}

}  // namespace engine::content
