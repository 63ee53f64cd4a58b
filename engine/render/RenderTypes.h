#pragma once
// Small value types shared by cameras, renderers, the frame builder and the interface widgets.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

/// An axis-aligned rectangle: lower-left corner and size. Viewports use it normalised (0..1),
/// layout uses it in canvas units, the frame builder in pixels.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    constexpr bool operator==(const Rect&) const = default;
    constexpr float XMax() const { return x + w; }
    constexpr float YMax() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    constexpr bool Overlaps(const Rect& o) const {
        return x <= o.x + o.w && o.x <= x + w && y <= o.y + o.h && o.y <= y + h;
    }
};

/// A ray from the camera plane into the scene.
struct Ray {
    Vec3 origin;
    Vec3 direction{0, 0, 1};
    Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

enum class BlendMode { Alpha, Additive };

/// The names content uses for an enum's values, in value order; specialise it next to the enum.
template <typename E>
struct EnumNames;

/// Codec for enums that content writes by name ("radial"); the number is accepted too. A field of
/// enum E uses it once FieldCodec<E> derives from it.
template <typename E>
struct NamedEnumCodec {
    static constexpr const char* kName = "name";
    static constexpr auto& kNames = EnumNames<E>::kNames;
    static nlohmann::json Save(E v) {
        const auto i = static_cast<std::size_t>(v);
        return i < kNames.size() ? nlohmann::json(kNames[i]) : nlohmann::json(static_cast<int>(v));
    }
    static bool Load(const nlohmann::json& j, E& v, FieldReader& r) {
        if (j.is_number_integer()) {
            const int i = j.get<int>();
            if (i < 0 || i >= static_cast<int>(kNames.size())) return r.Error("value out of range"), false;
            v = static_cast<E>(i);
            return true;
        }
        if (j.is_string()) {
            const std::string s = j.get<std::string>();
            for (std::size_t i = 0; i < kNames.size(); ++i)
                if (s == kNames[i]) return v = static_cast<E>(i), true;
        }
        std::string expected = "expected one of";
        for (std::size_t i = 0; i < kNames.size(); ++i) expected += std::string(i ? ", \"" : " \"") + kNames[i] + "\"";
        return r.Error(expected), false;
    }
};

template <>
struct FieldCodec<Rect> {
    static constexpr const char* kName = "Rect";
    static nlohmann::json Save(const Rect& v) { return {v.x, v.y, v.w, v.h}; }
    static bool Load(const nlohmann::json& j, Rect& v, FieldReader& r) {
        return detail::LoadFloats(j, &v.x, 4, r, "[x, y, width, height]");
    }
};

/// Colour as 8-bit channels, for vertices.
struct Rgba8 {
    uint8_t r = 255, g = 255, b = 255, a = 255;
};
inline Rgba8 ToRgba8(Color c) {
    auto q = [](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}
inline Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace engine
