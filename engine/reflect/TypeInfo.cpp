#include "engine/reflect/TypeInfo.h"

#include "engine/log/Log.h"

namespace engine {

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

bool TypeInfo::IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->Base())
        if (t == &other) return true;
    return false;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
    std::vector<const TypeInfo*> chain;
    for (const TypeInfo* t = this; t; t = t->Base()) chain.push_back(t);
    std::vector<const FieldInfo*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        for (const auto& f : (*it)->fields) out.push_back(&f);
    return out;
}

Registry& Registry::Get() {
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

}  // namespace engine
