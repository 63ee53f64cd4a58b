#pragma once
// How each kind of configured field reads from content JSON and writes to the state dump.
// Add a specialisation to make a new field type configurable.
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

template <typename T, typename Enable = void>
struct FieldCodec;  // undefined: a field of this type cannot be registered

template <>
struct FieldCodec<bool> {
    static constexpr const char* kName = "bool";
    static nlohmann::json Save(bool v) { return v; }
    static bool Load(const nlohmann::json& j, bool& v, FieldReader& r) {
        if (!j.is_boolean()) return r.Error("expected true or false"), false;
        v = j.get<bool>();
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr const char* kName = "int";
    static nlohmann::json Save(T v) { return v; }
    static bool Load(const nlohmann::json& j, T& v, FieldReader& r) {
        if (!j.is_number_integer()) return r.Error("expected an integer"), false;
        // Out of range is refused, not wrapped.
        const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<uint64_t>())
                                                 : std::in_range<T>(j.get<int64_t>());
        if (!fits)
            return r.Error("expected an integer from " + std::to_string(std::numeric_limits<T>::min()) + " to " +
                           std::to_string(std::numeric_limits<T>::max())),
                   false;
        v = j.get<T>();
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    static constexpr const char* kName = "int";
    static nlohmann::json Save(T v) { return static_cast<int>(v); }
    static bool Load(const nlohmann::json& j, T& v, FieldReader& r) {
        if (!j.is_number_integer()) return r.Error("expected an integer"), false;
        v = static_cast<T>(j.get<int>());
        return true;
    }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr const char* kName = "float";
    static nlohmann::json Save(T v) { return v; }
    static bool Load(const nlohmann::json& j, T& v, FieldReader& r) {
        if (!j.is_number()) return r.Error("expected a number"), false;
        v = j.get<T>();
        return true;
    }
};

template <>
struct FieldCodec<std::string> {
    static constexpr const char* kName = "string";
    static nlohmann::json Save(const std::string& v) { return v; }
    static bool Load(const nlohmann::json& j, std::string& v, FieldReader& r) {
        if (!j.is_string()) return r.Error("expected a string"), false;
        v = j.get<std::string>();
        return true;
    }
};

/// The type name a codec shows in errors and docs.
template <typename T>
std::string CodecName() {
    if constexpr (requires { FieldCodec<T>::Name(); })
        return FieldCodec<T>::Name();
    else
        return FieldCodec<T>::kName;
}

namespace detail {
bool LoadFloats(const nlohmann::json& j, float* out, int n, FieldReader& r, const char* what);
}

template <>
struct FieldCodec<Vec2> {
    static constexpr const char* kName = "Vec2";
    static nlohmann::json Save(Vec2 v) { return {v.x, v.y}; }
    static bool Load(const nlohmann::json& j, Vec2& v, FieldReader& r) {
        return detail::LoadFloats(j, &v.x, 2, r, "[x, y]");
    }
};

template <>
struct FieldCodec<Vec3> {
    static constexpr const char* kName = "Vec3";
    static nlohmann::json Save(Vec3 v) { return {v.x, v.y, v.z}; }
    static bool Load(const nlohmann::json& j, Vec3& v, FieldReader& r);
};

template <>
struct FieldCodec<Color> {
    static constexpr const char* kName = "Color";
    static nlohmann::json Save(Color c) { return {c.r, c.g, c.b, c.a}; }
    /// "#rrggbb", "#rrggbbaa" or [r, g, b, a] in 0..1.
    static bool Load(const nlohmann::json& j, Color& c, FieldReader& r);
};

/// An object reference is a path from the document root ("GunsHolder/MainGuns"), or null.
template <>
struct FieldCodec<Ref<GameObject>> {
    static constexpr const char* kName = "ref";
    static nlohmann::json Save(const Ref<GameObject>& v) {
        return v ? nlohmann::json(v->Path()) : nlohmann::json(nullptr);
    }
    static bool Load(const nlohmann::json& j, Ref<GameObject>& v, FieldReader& r) {
        if (j.is_null()) return v.Reset(), true;
        if (!j.is_string()) return r.Error("expected an object path or null"), false;
        r.ResolveLater(j.get<std::string>(), [&v](GameObject* o) { v.Reset(o); });
        return true;
    }
};

/// A component reference is the path of the object that carries it.
template <typename T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static constexpr const char* kName = "ref";
    static nlohmann::json Save(const Ref<T>& v) {
        return v ? nlohmann::json(v->gameObject().Path()) : nlohmann::json(nullptr);
    }
    static bool Load(const nlohmann::json& j, Ref<T>& v, FieldReader& r) {
        if (j.is_null()) return v.Reset(), true;
        if (!j.is_string()) return r.Error("expected an object path or null"), false;
        r.ResolveLater(j.get<std::string>(), [&v, &r](GameObject* o) {
            T* c = o ? o->GetComponent<T>() : nullptr;
            if (o && !c) r.Error("object '" + o->Name() + "' has no component of the referenced type");
            v.Reset(c);
        });
        return true;
    }
};

template <typename T>
struct FieldCodec<std::vector<T>> {
    // A function, not a constant: registrations run during static initialisation.
    static std::string Name() {
        std::string name(1, '[');  // built by appends: GCC 12 misreads "[" + s as overlapping
        name.append(CodecName<T>());
        name.push_back(']');
        return name;
    }
    static nlohmann::json Save(const std::vector<T>& v) {
        nlohmann::json a = nlohmann::json::array();
        for (const auto& e : v) a.push_back(FieldCodec<T>::Save(e));
        return a;
    }
    static bool Load(const nlohmann::json& j, std::vector<T>& v, FieldReader& r) {
        if (!j.is_array()) return r.Error("expected an array"), false;
        // Resolved references write into the elements later, so they must not move again.
        v.assign(j.size(), T{});
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!FieldCodec<T>::Load(j[i], v[i], r)) return false;
        return true;
    }
};

}  // namespace engine
