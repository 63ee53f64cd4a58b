#pragma once
// The one argument an operation called by name may take: nothing, a bool, an int, a float, a
// string or a scene object.
#include <string>
#include <variant>

#include "engine/core/Ref.h"

namespace engine {

class GameObject;

enum class ArgKind { None, Bool, Int, Float, String, Object };

const char* ArgKindName(ArgKind kind);

class Value {
public:
    Value() = default;
    Value(bool b) : v_(b) {}
    Value(int i) : v_(i) {}
    Value(float f) : v_(f) {}
    Value(double d) : v_(static_cast<float>(d)) {}
    Value(const char* s) : v_(std::string(s)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(GameObject* o);
    Value(Ref<GameObject> o) : v_(o) {}

    ArgKind Kind() const { return static_cast<ArgKind>(v_.index()); }
    bool IsNone() const { return v_.index() == 0; }
    /// Conversions used when a call passes a value to an operation: int and float convert to
    /// each other and to bool; anything else that does not match gives the type's default.
    bool AsBool() const;
    int AsInt() const;
    float AsFloat() const;
    std::string AsString() const;
    GameObject* AsObject() const;
    /// True when a value of this kind may be passed to an operation taking `kind`.
    bool ConvertsTo(ArgKind kind) const;

private:
    std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>> v_;
};

}  // namespace engine
