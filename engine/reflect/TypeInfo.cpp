/*
 * Answers questions about registered component types and writes class-wide fields from JSON.
 * Registration fills the TypeInfo that Registry::Add hands out; lookups of fields and operations
 * then walk from a type to its root through Base(), while class-wide fields are sought on the one
 * type alone. SetStaticField combines both steps, finding the type by name and then its field, and
 * turns a failure into a message for the caller.
 */
#include "engine/reflect/TypeInfo.h"

#include <nlohmann/json.hpp>

#include "engine/log/Log.h"

namespace engine {

// The walk starts at the type itself, so an operation registered on a derived type hides one of
// the same name on its base. Within one type the first registered wins.
const OperationInfo* TypeInfo::FindOperation(std::string_view op) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const auto& o : t->operations)
            if (o.name == op) return &o;
    return nullptr;
}

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        for (const auto& f : t->fields)
            if (f.name == field) return &f;
    return nullptr;
}

const StaticFieldInfo* TypeInfo::FindStatic(std::string_view field) const {
    for (const auto& s : statics)
        if (s.name == field) return &s;
    return nullptr;
}

// Compares addresses, not names, which works because the registry keeps one TypeInfo per name. A
// type counts as being itself.
bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

namespace {
// The entries of one list of every type from the root base down to `type`.
template <typename Entry>
std::vector<const Entry*> BaseFirst(const TypeInfo* type, std::vector<Entry> TypeInfo::*list) {
    std::vector<const TypeInfo*> chain;
    // Base() reads the slot afresh on every walk, so a base registered after its derived type is
    // still found. A base not registered yet ends the chain.
    for (const TypeInfo* t = type; t; t = t->Base()) chain.push_back(t);
    std::vector<const Entry*> out;
    // The chain was gathered derived first, so it is read backwards: for C from B from A, the
    // result holds A's entries, then B's, then C's. The pointers lead into the types' own vectors,
    // so registering more entries can invalidate them.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& e : (*it)->*list) out.push_back(&e);
    return out;
}
}  // namespace

std::vector<const FieldInfo*> TypeInfo::AllFields() const { return BaseFirst(this, &TypeInfo::fields); }
std::vector<const LiveValueInfo*> TypeInfo::AllLive() const { return BaseFirst(this, &TypeInfo::live); }

Registry& Registry::Get() {
    // Built on first use, so the static Register objects of other files can add types during
    // start-up in whatever order they run.
    static Registry registry;
    return registry;
}

TypeInfo& Registry::Add(std::string_view name) {
    auto it = types_.find(name);
    if (it != types_.end()) {
        // Two classes under one content name would make content ambiguous.
        Log("Registry: component name registered twice: ", name);
        return *it->second;
    }
    auto info = std::make_unique<TypeInfo>();
    info->name = std::string(name);
    // Taken before the move below. The TypeInfo stays at its heap address while the map grows,
    // which Register and TypeOf rely on because they keep that address.
    TypeInfo& ref = *info;
    types_.emplace(std::string(name), std::move(info));
    return ref;
}

const TypeInfo* Registry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : it->second.get();
}

std::vector<const TypeInfo*> Registry::Types() const {
    std::vector<const TypeInfo*> out;
    for (const auto& [name, info] : types_) out.push_back(info.get());
    return out;
}

namespace {
// Names joined for a message: "a, b, c".
template <typename Range, typename Name>
std::string NameList(const Range& range, Name name) {
    std::string out;
    for (const auto& item : range) {
        if (!out.empty()) out += ", ";
        out += name(item);
    }
    return out.empty() ? "none" : out;
}

// A class-wide field outlives every scene, so nothing it could reference exists yet.
class StaticFieldReader final : public FieldReader {
public:
    explicit StaticFieldReader(std::string& error) : error_(error) {}
    // Reports an error at once and never calls the assign function, so the field gets no object.
    void ResolveLater(const std::string&, std::function<void(GameObject*)>) override {
        Error("an object reference cannot be set before any scene exists");
    }
    void Error(const std::string& reason) override {
        // Only the first reason is kept, so a later error cannot hide the cause.
        if (error_.empty()) error_ = reason;
    }

private:
    std::string& error_;
};
}  // namespace

bool SetStaticField(std::string_view type, std::string_view field, const nlohmann::json& value, std::string& error) {
    std::vector<const TypeInfo*> withStatics;
    for (const TypeInfo* t : Registry::Get().Types())
        if (!t->statics.empty()) withStatics.push_back(t);
    const TypeInfo* info = Registry::Get().Find(type);
    // A known type without class-wide fields is treated like an unknown one, and the message lists
    // only types that have some.
    if (!info || info->statics.empty()) {
        error = "no class '" + std::string(type) + "' with class-wide fields (there are: " +
                NameList(withStatics, [](const TypeInfo* t) { return t->name; }) + ")";
        return false;
    }
    const StaticFieldInfo* s = info->FindStatic(field);
    if (!s) {
        error = info->name + " has no class-wide field '" + std::string(field) +
                "' (it has: " + NameList(info->statics, [](const StaticFieldInfo& f) { return f.name; }) + ")";
        return false;
    }
    std::string reason;
    StaticFieldReader reader(reason);
    // Either sign of failure counts: a load that returns true after reporting an error is still
    // refused.
    if (!s->load(value, reader) || !reason.empty()) {
        error = info->name + "." + s->name + " is " + s->typeName + ": " + (reason.empty() ? "bad value" : reason);
        return false;
    }
    return true;
}

}  // namespace engine
