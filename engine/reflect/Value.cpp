/*
 * Reads the single argument of a named operation out of its variant. ConvertsTo tells by kind
 * whether a value fits an operation; the As functions test the stored type with get_if, so a value
 * that does not match yields a default instead of throwing.
 */
#include "engine/reflect/Value.h"

#include "engine/core/GameObject.h"

namespace engine {

Value::Value(GameObject* o) : v_(Ref<GameObject>(o)) {}

const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

bool Value::AsBool() const {
    if (auto* b = std::get_if<bool>(&v_)) return *b;
    if (auto* i = std::get_if<int>(&v_)) return *i != 0;
    if (auto* f = std::get_if<float>(&v_)) return *f != 0.0f;
    return false;
}

int Value::AsInt() const {
    if (auto* i = std::get_if<int>(&v_)) return *i;
    // The cast drops the fraction toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (auto* f = std::get_if<float>(&v_)) return static_cast<int>(*f);
    if (auto* b = std::get_if<bool>(&v_)) return *b ? 1 : 0;
    return 0;
}

float Value::AsFloat() const {
    if (auto* f = std::get_if<float>(&v_)) return *f;
    if (auto* i = std::get_if<int>(&v_)) return static_cast<float>(*i);
    return 0.0f;
}

std::string Value::AsString() const {
    if (auto* s = std::get_if<std::string>(&v_)) return *s;
    return {};
}

GameObject* Value::AsObject() const {
    if (auto* o = std::get_if<Ref<GameObject>>(&v_)) return o->Get();
    return nullptr;
}

bool Value::ConvertsTo(ArgKind kind) const {
    ArgKind mine = Kind();
    // An operation without argument accepts whatever is passed. The reverse fails: an empty value
    // does not fit an operation that takes an int.
    if (kind == ArgKind::None || mine == kind) return true;
    bool numeric = mine == ArgKind::Int || mine == ArgKind::Float || mine == ArgKind::Bool;
    return numeric && (kind == ArgKind::Int || kind == ArgKind::Float || kind == ArgKind::Bool);
}

}  // namespace engine
