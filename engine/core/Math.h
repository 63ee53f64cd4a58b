/*
 * Provides the vector, colour and matrix arithmetic that object transforms are computed with.
 * Everything is a plain value with no shared state, and operators return new values except the
 * compound assignments. Vec2 widens implicitly to Vec3, while going back takes an explicit xy().
 * Affine combines position, Euler rotation and scale into one matrix that can be chained and
 * inverted.
 */
#pragma once
// Small value types for a 2D game in a 3D-shaped world: positions and scales are Vec3 (z is
// depth), rotations are Euler angles in degrees applied z, then x, then y.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;
// Multiply degrees by this before calling std::sin or std::cos, which take radians.
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact comparison with no tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vec2&) const = default;
    float Length() const { return std::sqrt(x * x + y * y); }
    Vec2 Normalized() const {
        float l = Length();
        // A vector too short to have a reliable direction gives zero, so callers can't assume the
        // result has length 1.
        return l > 1e-6f ? *this / l : Vec2{};
    }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
    // Not explicit, so a Vec2 can be passed where a Vec3 is expected; it lands at depth 0 unless z
    // is given.
    constexpr Vec3(Vec2 v, float z_ = 0) : x(v.x), y(v.y), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3& operator+=(Vec3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vec3& operator-=(Vec3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vec3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vec3&) const = default;
    constexpr Vec2 xy() const { return {x, y}; }
    // Depth counts here; use xy() first for a distance within the 2D plane.
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    Vec3 Normalized() const {
        float l = Length();
        return l > 1e-6f ? *this / l : Vec3{};
    }
    // Multiplies axis by axis, as when applying a per-axis scale; the result is a vector, unlike
    // Dot.
    static constexpr Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
};

inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Right-handed: x cross y is +z. Swapping the arguments flips the sign.
inline Vec3 Cross(Vec3 a, Vec3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
inline float Distance(Vec3 a, Vec3 b) { return (a - b).Length(); }
inline float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }

/// RGBA colour with components in 0..1.
struct Color {
    // A default colour is opaque white, not transparent.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// The upper bound is applied last, so it wins if the bounds are swapped: Clamp(5, 10, 0) is 0.
inline float Clamp(float v, float lo, float hi) { return std::min(std::max(v, lo), hi); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// With t clamped, the result stays between a and b.
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Extrapolates outside 0..1: from 0 to 10, t = 1.5 gives 15.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline Vec3 Lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(Color a, Color b, float t) {
    // Clamped once for all four channels; alpha blends like the others.
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
inline float MoveTowards(float cur, float target, float maxDelta) {
    // Within one step the exact target is returned, so repeated calls settle instead of swinging
    // around it: 9 towards 10 by 3 gives 10.
    if (std::fabs(target - cur) <= maxDelta) return target;
    return cur + (target > cur ? maxDelta : -maxDelta);
}
Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta);
/// Angle wrapped into [0, 360).
float Repeat360(float degrees);
/// Shortest signed difference between two angles, in (-180, 180].
float DeltaAngle(float from, float to);
// Eased counterpart of Lerp; t is clamped to 0..1, so the ends are exactly `from` and `to`.
float SmoothStep(float from, float to, float t);

/// Affine transform: a 3x3 linear part (rows) and a translation.
struct Affine {
    // Identity by default, which Inverse relies on when the matrix can't be inverted.
    float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    Vec3 t;

    // The result scales a point first, then rotates it, then translates it.
    static Affine FromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale);
    // a * b applies b first, so a parent's transform goes on the left of its child's.
    Affine operator*(const Affine& o) const;
    Vec3 Point(Vec3 p) const;
    // Leaves out the translation but keeps the scale, so the result may need normalizing.
    Vec3 Direction(Vec3 d) const;
    Affine Inverse() const;
};

}  // namespace engine
