#pragma once
// An animation clip as loaded from content/clips/PATH.json: curves that write properties of the
// animated object or its children, and events that call operations of its components.
//
/// A Clip is immutable once loaded and owned by the ClipLibrary that loaded it; players hold
/// plain pointers to it for as long as the library lives (the AnimationSystem's lifetime).
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/reflect/Value.h"

namespace engine {

struct FieldInfo;
struct TypeInfo;

enum class WrapMode : uint8_t {
    Once,          // stops at the end (and rewinds, for the clip player)
    Loop,          // starts over from the other end
    PingPong,      // turns round at each end
    ClampForever,  // holds the end pose and keeps playing
};

enum class Interpolation : uint8_t {
    Constant,  // holds the key's value until the next key
    Linear,
    Smooth,  // ease in and out: cubic Hermite with flat tangents
};

/// What a curve writes.
enum class Channel : uint8_t {
    PositionX,
    PositionY,
    PositionZ,
    Position,
    RotationX,
    RotationY,
    RotationZ,
    Rotation,
    ScaleX,
    ScaleY,
    ScaleZ,
    Scale,   // Scale: one value for all three axes, or a Vec3 key
    Active,  // the object's own active flag
    FieldFloat,
    FieldInt,
    FieldBool,
    FieldColor,         // a whole Color field from [r, g, b, a] keys
    FieldColorChannel,  // one channel of a Color field ("color.a")
    FieldString,        // a string field set from constant keys (sprite swap)
};

/// True for the channels that move, turn or scale the object.
constexpr bool IsTransformChannel(Channel c) { return c <= Channel::Scale; }

struct Curve {
    std::string path;      // child path below the animated object; "" is the object itself
    std::string property;  // as written in the file, for messages
    Channel channel = Channel::PositionX;
    uint8_t width = 1;                        // floats per key: 1, 3 (Vec3) or 4 (Color)
    uint8_t colorChannel = 0;                 // 0..3 for FieldColorChannel
    const TypeInfo* componentType = nullptr;  // for the Field* channels
    const FieldInfo* field = nullptr;

    std::vector<float> times;                  // ascending
    std::vector<float> values;                 // `width` floats per key
    std::vector<Interpolation> interpolation;  // per key: how the span after it is filled
    std::vector<nlohmann::json> strings;       // per key, for FieldString

    std::size_t KeyCount() const { return times.size(); }
    /// The last key at or before `t` (0 before the first key).
    std::size_t KeyAt(double t) const;
    /// The value at `t` into out[0 .. width-1]; before the first key the first value, after the
    /// last key the last value.
    void Sample(double t, float* out) const;
};

struct ClipEvent {
    float time = 0;
    std::string operation;
    Value arg;  // none, bool, int, float or string
};

struct Clip {
    std::string resourcePath;  // "Popups/ExplanationPopUpArrival"
    std::string name;          // its last segment: "ExplanationPopUpArrival"
    float length = 0;          // seconds
    WrapMode wrap = WrapMode::Once;
    std::vector<Curve> curves;
    std::vector<ClipEvent> events;  // ascending by time

    /// Calls fn(index) for every event a play from `from` to `to` passes, in the order of play
    /// (descending when to < from). The span is half-open: an event exactly at `from` is only
    /// included when `includeFrom` (a play that starts there), so consecutive spans never report
    /// an event twice. Both edges carry the same small tolerance, which keeps that true under
    /// rounding. Stops and returns false as soon as fn returns false.
    template <typename F>
    bool ForEachEventIn(double from, double to, bool includeFrom, F&& fn) const;
};

const char* WrapModeName(WrapMode mode);
const char* InterpolationName(Interpolation mode);

/// Tolerance on event times, in seconds.
constexpr double kEventEpsilon = 1e-6;

template <typename F>
bool Clip::ForEachEventIn(double from, double to, bool includeFrom, F&& fn) const {
    const std::size_t n = events.size();
    if (from <= to) {
        for (std::size_t i = 0; i < n; ++i) {
            const double e = events[i].time;
            if (e > to + kEventEpsilon) break;
            const bool afterStart = includeFrom ? e >= from - kEventEpsilon : e > from + kEventEpsilon;
            if (afterStart && !fn(i)) return false;
        }
    } else {
        for (std::size_t i = n; i-- > 0;) {
            const double e = events[i].time;
            if (e < to - kEventEpsilon) break;
            const bool beforeStart = includeFrom ? e <= from + kEventEpsilon : e < from - kEventEpsilon;
            if (beforeStart && !fn(i)) return false;
        }
    }
    return true;
}

}  // namespace engine
