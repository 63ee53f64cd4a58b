#pragma once
// The component registry: what content, messages, delayed calls, routines by name, animation
// events, button bindings and the state dump know about a component type. Each type registers
// once, next to its class, with engine::Register<T> (see Register.h).
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/reflect/NameKind.h"
#include "engine/reflect/Value.h"

namespace engine {

class Component;
class GameObject;

/// What a field's reader may ask of the content loader.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    /// Resolves an object path once the whole document is built; `assign` gets null when the
    /// path names nothing (which the loader reports as an error).
    virtual void ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) = 0;
    virtual void Error(const std::string& reason) = 0;
};

struct FieldInfo {
    std::string name;
    std::string typeName;  // for docs and errors: "int", "float", "Vec3", "ref", "[float]" ...
    std::function<nlohmann::json(const Component&)> save;
    /// Reads a content value into the field; returns false (after reader.Error) on a bad value.
    std::function<bool(Component&, const nlohmann::json&, FieldReader&)> load;
    /// The C++ type and the address of the field in a component, for code that writes fields
    /// every frame (animation curves) without going through JSON.
    std::type_index cppType = typeid(void);
    std::function<void*(Component&)> address;
    /// What a string field (or each string of a list field) names, checked when content loads:
    /// a sprite, a clip, a sorting layer ... None for plain values.
    NameKind names = NameKind::None;

    /// The field of `c` as a T, or null when the field has another type.
    template <typename T>
    T* As(Component& c) const {
        return cppType == typeid(T) ? static_cast<T*>(address(c)) : nullptr;
    }
};

struct StaticFieldInfo {
    std::string name;
    std::function<nlohmann::json()> save;
    std::string typeName;  // as FieldInfo's
    /// Reads a value in the content format into the field; false (after reader.Error) on a bad one.
    std::function<bool(const nlohmann::json&, FieldReader&)> load;
};

/// What a component is doing beyond its fields (the clip an Animation plays, and where in it):
/// written in the state dump after the fields, and so covered by the state hash. Never read
/// from content.
struct LiveValueInfo {
    std::string name;
    std::function<nlohmann::json(const Component&)> save;
};

struct OperationInfo {
    std::string name;
    ArgKind arg = ArgKind::None;
    bool routine = false;  // calling it starts a routine of that name
    std::function<void(Component&, const Value&)> call;
};

struct TypeInfo {
    std::string name;
    /// Where the base type's info will be (registration order across files is unknown).
    const TypeInfo* const* baseSlot = nullptr;
    std::function<std::unique_ptr<Component>()> create;  // null for abstract types
    std::vector<FieldInfo> fields;
    std::vector<StaticFieldInfo> statics;
    std::vector<OperationInfo> operations;
    std::vector<LiveValueInfo> live;

    const TypeInfo* Base() const { return baseSlot ? *baseSlot : nullptr; }
    /// Operation by name, looked up through base types too.
    const OperationInfo* FindOperation(std::string_view op) const;
    const FieldInfo* FindField(std::string_view field) const;
    /// A class-wide field of this very type (class-wide fields are not inherited).
    const StaticFieldInfo* FindStatic(std::string_view field) const;
    bool IsA(const TypeInfo& other) const;
    /// Every field including the inherited ones, base first.
    std::vector<const FieldInfo*> AllFields() const;
    /// Every live value including the inherited ones, base first.
    std::vector<const LiveValueInfo*> AllLive() const;
};

class Registry {
public:
    static Registry& Get();
    TypeInfo& Add(std::string_view name);
    const TypeInfo* Find(std::string_view name) const;
    std::vector<const TypeInfo*> Types() const;

private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> types_;
};

/// Sets the class-wide field `type.field` from a value in the content format (what `--set` does
/// before the first scene loads). False with `error` for an unknown class or field, naming the
/// ones there are, or for a value the field cannot take.
bool SetStaticField(std::string_view type, std::string_view field, const nlohmann::json& value, std::string& error);

/// The registered TypeInfo of C++ type T (null until Register<T> ran).
template <typename T>
struct TypeOf {
    static inline const TypeInfo* info = nullptr;
};

}  // namespace engine
