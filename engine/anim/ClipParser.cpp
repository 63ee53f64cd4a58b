/*
 * Turns a clip's JSON document into a Clip, giving up at the first value it can't accept and
 * returning the reader's error text. Defaults flow inward: the clip's interpolation is the
 * fallback for its curves, and a curve's own is the fallback for its keys. Within a curve the
 * property is resolved before the keys, because the channel it selects decides what form each
 * key's value must have. Keys end up in parallel arrays in the Curve. After a failure the output
 * clip may be partly filled, so it is usable only when ParseClip returns null.
 */
#include "engine/anim/ClipParser.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/anim/AnimJson.h"
#include "engine/core/Math.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

using anim::Json;
using anim::JsonReader;
using anim::PointerChild;

struct NamedChannel {
    std::string_view property;
    Channel channel;
};

// Properties of the object itself; anything else is "Type.field".
constexpr std::array kTransformProperties{
    NamedChannel{"position.x", Channel::PositionX}, NamedChannel{"position.y", Channel::PositionY},
    NamedChannel{"position.z", Channel::PositionZ}, NamedChannel{"position", Channel::Position},
    NamedChannel{"rotation.x", Channel::RotationX}, NamedChannel{"rotation.y", Channel::RotationY},
    NamedChannel{"rotation.z", Channel::RotationZ}, NamedChannel{"rotation", Channel::Rotation},
    NamedChannel{"scale.x", Channel::ScaleX},       NamedChannel{"scale.y", Channel::ScaleY},
    NamedChannel{"scale.z", Channel::ScaleZ},       NamedChannel{"scale", Channel::Scale},
    NamedChannel{"active", Channel::Active},
};

// The order matters: a suffix's index here is stored as the curve's colorChannel, so "a" gives 3.
// It is the same r, g, b, a order in which ParseValue stores a whole colour.
constexpr std::array<std::string_view, 4> kColorChannels{"r", "g", "b", "a"};

bool ParseWrap(const Json& j, std::string_view pointer, JsonReader& r, WrapMode& out) {
    if (!j.is_string()) return r.Fail(pointer, std::string("expected a wrap mode, found ") + anim::KindName(j));
    const std::string s = j.get<std::string>();
    // Matching against WrapModeName keeps the accepted spellings equal to the names used
    // elsewhere. A new mode has to be added to this list and to the message below, or it is
    // refused as unknown.
    for (WrapMode m : {WrapMode::Once, WrapMode::Loop, WrapMode::PingPong, WrapMode::ClampForever})
        if (s == WrapModeName(m)) return out = m, true;
    return r.Fail(pointer, "unknown wrap mode '" + s + "' (once, loop, pingpong or clampForever)");
}

bool ParseInterpolation(const Json& j, std::string_view pointer, JsonReader& r, Interpolation& out) {
    // On failure `out` keeps the value it had, which callers have preset to the inherited default.
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        for (Interpolation m : {Interpolation::Constant, Interpolation::Linear, Interpolation::Smooth})
            if (s == InterpolationName(m)) return out = m, true;
        return r.Fail(pointer, "unknown interpolation '" + s + "' (constant, linear or smooth)");
    }
    return r.Fail(pointer, std::string("expected an interpolation, found ") + anim::KindName(j));
}

/// Collects a codec's complaint as a reader error.
struct CodecReader : FieldReader {
    JsonReader& r;
    std::string pointer;
    CodecReader(JsonReader& reader, std::string p) : r(reader), pointer(std::move(p)) {}
    // Nothing to resolve: only Color and Vec3 values are read through this reader, and neither
    // refers to a game object.
    void ResolveLater(const std::string&, std::function<void(GameObject*)>) override {}
    void Error(const std::string& reason) override { r.Fail(pointer, reason); }
};

/// Resolves "Type.field" or "Type.field.r" against the registry.
bool ResolveFieldProperty(Curve& c, std::string_view pointer, JsonReader& r) {
    const std::string& p = c.property;
    const auto dot = p.find('.');
    // Both sides of the first dot must be non-empty, so "opacity", ".tint" and "Sprite." all stop
    // here.
    if (dot == std::string::npos || dot == 0 || dot + 1 == p.size())
        return r.Fail(pointer, "unknown property '" + p + "' (position, rotation, scale, active or Type.field)");
    const std::string typeName = p.substr(0, dot);
    const TypeInfo* type = Registry::Get().Find(typeName);
    if (!type) return r.Fail(pointer, "unknown component type '" + typeName + "'");
    std::string fieldName = p.substr(dot + 1);
    int channel = -1;
    // The whole remainder is tried as a field name first, so a field whose own name ends in ".r"
    // wins over the colour channel reading. Otherwise "Sprite.tint.a" finds no field "tint.a",
    // takes "a" as channel 3 and looks up "tint".
    const FieldInfo* field = type->FindField(fieldName);
    if (!field) {
        const auto last = fieldName.rfind('.');
        if (last != std::string::npos) {
            const std::string suffix = fieldName.substr(last + 1);
            const auto match = std::find(kColorChannels.begin(), kColorChannels.end(), suffix);
            if (match != kColorChannels.end()) {
                channel = static_cast<int>(match - kColorChannels.begin());
                fieldName.resize(last);
                field = type->FindField(fieldName);
            }
        }
    }
    // If a colour suffix was cut off, the message names the shortened field, the one that was
    // looked up last.
    if (!field) return r.Fail(pointer, typeName + " has no field '" + fieldName + "'");
    // These are plain pointers into the registry's data, so the type and field descriptions must
    // outlive the clip.
    c.componentType = type;
    c.field = field;
    const auto& t = field->cppType;
    // A channel suffix makes sense only on a Color, so this test comes before the plain field
    // types; "count.r" on an int field is an error, not an int curve.
    if (channel >= 0) {
        if (t != typeid(Color))
            return r.Fail(pointer, "'." + std::string(kColorChannels[channel]) + "' needs a Color field; " + fieldName +
                                       " is " + field->typeName);
        c.channel = Channel::FieldColorChannel;
        c.colorChannel = static_cast<uint8_t>(channel);
    } else if (t == typeid(float)) {
        c.channel = Channel::FieldFloat;
    } else if (t == typeid(int)) {
        c.channel = Channel::FieldInt;
    } else if (t == typeid(bool)) {
        c.channel = Channel::FieldBool;
    } else if (t == typeid(Color)) {
        c.channel = Channel::FieldColor;
        // One key of a whole colour adds four floats to `values`, and the width has to say so.
        c.width = 4;
    } else if (t == typeid(std::string)) {
        c.channel = Channel::FieldString;
    } else {
        return r.Fail(pointer, typeName + "." + fieldName + " is " + field->typeName +
                                   "; curves animate float, int, bool, Color and string fields");
    }
    return true;
}

// Fixed transform names are compared first and in full. "position.x" contains a dot too and would
// otherwise be looked up as a component type "position".
bool ParseProperty(Curve& c, std::string_view pointer, JsonReader& r) {
    for (const auto& named : kTransformProperties)
        if (c.property == named.property) {
            c.channel = named.channel;
            // Scale is left out on purpose: its width depends on the form of the first key and is
            // set in ParseValue.
            if (named.channel == Channel::Position || named.channel == Channel::Rotation) c.width = 3;
            return true;
        }
    return ResolveFieldProperty(c, pointer, r);
}

bool IsBoolChannel(Channel ch) { return ch == Channel::Active || ch == Channel::FieldBool; }

/// Reads one key value into the curve's arrays.
bool ParseValue(Curve& c, const Json& v, std::string_view pointer, JsonReader& r, bool firstKey) {
    // The channel, and for vectors the width, must already be set by ParseProperty. Each accepted
    // key appends the same number of floats throughout a curve, so key i starts at i times that
    // number.
    const Channel ch = c.channel;
    if (IsBoolChannel(ch)) {
        if (!v.is_boolean()) return r.Fail(pointer, std::string("expected true or false, found ") + anim::KindName(v));
        c.values.push_back(v.get<bool>() ? 1.0f : 0.0f);
        return true;
    }
    if (ch == Channel::FieldString) {
        if (!v.is_string()) return r.Fail(pointer, std::string("expected a string, found ") + anim::KindName(v));
        // The placeholder keeps `values` at one entry per key, in step with `strings` and `times`.
        c.values.push_back(0.0f);
        c.strings.push_back(v);
        return true;
    }
    if (ch == Channel::FieldColor) {
        Color color;
        CodecReader codec(r, std::string(pointer));
        if (!FieldCodec<Color>::Load(v, color, codec)) return r.Fail(pointer, "expected a colour");
        c.values.insert(c.values.end(), {color.r, color.g, color.b, color.a});
        return true;
    }
    // The first key settles the form for the whole curve. After a first key of 2, a later [1, 2,
    // 1] fails the number check below; after a first [1, 2, 1], a later 2 fails the array check.
    if (ch == Channel::Scale && firstKey) c.width = v.is_array() ? 3 : 1;  // uniform or per axis
    if (c.width == 3) {
        Vec3 p;
        CodecReader codec(r, std::string(pointer));
        // The array test comes before the codec, so a lone number in a three-wide curve is refused
        // whatever the codec would accept.
        if (!v.is_array() || !FieldCodec<Vec3>::Load(v, p, codec))
            return r.Fail(pointer, "expected [x, y] or [x, y, z] like the curve's first key");
        c.values.insert(c.values.end(), {p.x, p.y, p.z});
        return true;
    }
    // Single-axis, uniform scale, float, int and colour channel keys all arrive here. Int fields
    // are stored as floats as well, and a fraction is accepted.
    if (!v.is_number()) return r.Fail(pointer, std::string("expected a number, found ") + anim::KindName(v));
    c.values.push_back(v.get<float>());
    return true;
}

bool ParseCurve(const Json& j, const std::string& pointer, JsonReader& r, Interpolation clipDefault, Curve& c) {
    if (!r.Object(j, pointer, {"path", "property", "interpolation", "keys"})) return false;
    if (!r.String(j, pointer, "path", c.path)) return false;
    if (!c.path.empty())
        if (auto bad = anim::CheckObjectPath(c.path)) return r.Fail(PointerChild(pointer, "path"), *bad);
    if (!r.RequiredString(j, pointer, "property", c.property)) return false;
    if (!ParseProperty(c, PointerChild(pointer, "property"), r)) return false;
    // True/false and text have no in-between values, so these curves start from constant and not
    // from the clip's default. Inheriting linear would make their keys fail the check further
    // down.
    const bool stepsOnly = IsBoolChannel(c.channel) || c.channel == Channel::FieldString;
    Interpolation curveDefault = stepsOnly ? Interpolation::Constant : clipDefault;
    if (auto it = j.find("interpolation"); it != j.end())
        if (!ParseInterpolation(*it, PointerChild(pointer, "interpolation"), r, curveDefault)) return false;

    const std::string keysPointer = PointerChild(pointer, "keys");
    auto keys = j.find("keys");
    if (keys == j.end()) return r.Fail(pointer, "'keys' is required");
    if (!r.Array(*keys, keysPointer)) return false;
    if (keys->empty()) return r.Fail(keysPointer, "a curve needs at least one key");
    for (std::size_t i = 0; i < keys->size(); ++i) {
        const Json& k = (*keys)[i];
        const std::string kp = PointerChild(keysPointer, i);
        if (!r.Object(k, kp, {"t", "v", "interpolation"})) return false;
        // Presence is tested by hand because Number lets an absent member pass and leaves the
        // target unchanged.
        if (!k.contains("t") || !k.contains("v")) return r.Fail(kp, "a key needs 't' and 'v'");
        float t = 0;
        if (!r.Number(k, kp, "t", t)) return false;
        if (t < 0) return r.Fail(PointerChild(kp, "t"), "must not be negative");
        // Strictly ascending: times 0, 0.5, 0.5 fail at the third key, so no two keys of a curve
        // share a time.
        if (!c.times.empty() && t <= c.times.back())
            return r.Fail(PointerChild(kp, "t"), "keys must be in ascending time order");
        Interpolation interp = curveDefault;
        if (auto it = k.find("interpolation"); it != k.end())
            if (!ParseInterpolation(*it, PointerChild(kp, "interpolation"), r, interp)) return false;
        // Tested on the final mode of each key, so a "linear" set on a whole bool curve passes
        // above and is caught here, at the first key that doesn't override it with constant.
        if (stepsOnly && interp != Interpolation::Constant)
            return r.Fail(PointerChild(kp, "interpolation"), c.property + " only takes constant keys");
        if (!ParseValue(c, k["v"], PointerChild(kp, "v"), r, i == 0)) return false;
        // Appended only once the value was accepted, so index i means the same key in `times` and
        // `interpolation`.
        c.times.push_back(t);
        c.interpolation.push_back(interp);
    }
    return true;
}

bool ParseEvent(const Json& j, const std::string& pointer, JsonReader& r, ClipEvent& e) {
    if (!r.Object(j, pointer, {"t", "op", "arg"})) return false;
    if (!j.contains("t")) return r.Fail(pointer, "'t' is required");
    if (!r.Number(j, pointer, "t", e.time)) return false;
    if (e.time < 0) return r.Fail(PointerChild(pointer, "t"), "must not be negative");
    if (!r.RequiredString(j, pointer, "op", e.operation)) return false;
    if (auto it = j.find("arg"); it != j.end()) {
        const Json& a = *it;
        // The integer test must precede the general number test, which is true for integers as
        // well: 3 becomes an int argument, 3.0 a float.
        if (a.is_boolean())
            e.arg = Value(a.get<bool>());
        else if (a.is_number_integer())
            e.arg = Value(a.get<int>());
        else if (a.is_number())
            e.arg = Value(a.get<float>());
        else if (a.is_string())
            e.arg = Value(a.get<std::string>());
        else
            return r.Fail(PointerChild(pointer, "arg"),
                          std::string("expected an int, float, string or bool, found ") + anim::KindName(a));
    }
    return true;
}

}  // namespace

std::optional<std::string> ParseClip(const nlohmann::json& doc, std::string_view resourcePath,
                                     std::string_view displayName, Clip& out) {
    JsonReader r{std::string(displayName)};
    // Starting from an empty clip matters when the caller reuses one, since curve parsing appends
    // to the arrays it finds.
    out = Clip{};
    out.resourcePath = std::string(resourcePath);
    out.name = std::string(anim::LastSegment(resourcePath));
    if (!r.Object(doc, "", {"length", "wrap", "interpolation", "curves", "events"})) return r.Error();

    bool hasLength = doc.contains("length");
    if (!r.Number(doc, "", "length", out.length)) return r.Error();
    // The comma expression records the failure first and then returns the text it produced.
    if (hasLength && out.length < 0) return (r.Fail("/length", "must not be negative"), r.Error());
    if (auto it = doc.find("wrap"); it != doc.end())
        if (!ParseWrap(*it, "/wrap", r, out.wrap)) return r.Error();
    Interpolation clipDefault = Interpolation::Linear;
    if (auto it = doc.find("interpolation"); it != doc.end())
        if (!ParseInterpolation(*it, "/interpolation", r, clipDefault)) return r.Error();

    float lastKey = 0;
    if (auto it = doc.find("curves"); it != doc.end()) {
        if (!r.Array(*it, "/curves")) return r.Error();
        out.curves.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            if (!ParseCurve((*it)[i], PointerChild("/curves", i), r, clipDefault, out.curves[i])) return r.Error();
            // back() is valid because ParseCurve refuses a curve without keys, and ascending order
            // makes it the curve's latest time.
            lastKey = std::max(lastKey, out.curves[i].times.back());
        }
    }
    if (auto it = doc.find("events"); it != doc.end()) {
        if (!r.Array(*it, "/events")) return r.Error();
        out.events.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i) {
            // The pointer uses the event's index in the file, so sorting has to wait until every
            // event is read.
            const std::string p = PointerChild("/events", i);
            if (!ParseEvent((*it)[i], p, r, out.events[i])) return r.Error();
            // Only a stated length can be exceeded. With length 1 an event at 1.5 is an error;
            // without a length it extends the clip instead.
            if (hasLength && out.events[i].time > out.length + kEventEpsilon)
                return (r.Fail(PointerChild(p, "t"),
                               "the event is after the clip's end (length " + std::to_string(out.length) + ")"),
                        r.Error());
            lastKey = std::max(lastKey, out.events[i].time);
        }
        // Equal times keep their file order.
        std::stable_sort(out.events.begin(), out.events.end(),
                         [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
    }
    // The latest key or event sets the length: curves ending at 0.5 and 0.8 with an event at 1.2
    // give 1.2. With neither, it is 0, which Walk treats as a single pose.
    if (!hasLength) out.length = lastKey;
    return std::nullopt;
}

}  // namespace engine
