/*
 * Turns JSON text into a SoundDefinition, and checks or clamps definitions built in code. Text
 * from a file or a caller is parsed into a JSON document, then copied over a default definition,
 * first the top-level values and then group by group; the first error ends the work and is
 * returned in place of the definition. Parsing and validation both finish with the same check on
 * combinations of fields, while clamping treats each field alone. The constant tables are the only
 * shared state, so calls don't affect one another.
 */
#include "engine/audio/synth/SoundDefinition.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/audio/synth/JsonFields.h"

namespace engine::synth {

namespace {

using detail::Json;
using detail::Where;

// One table drives parsing, validation and clamping, so the three can never disagree about a
// field's name or range.
struct NumberField {
    std::string_view group;  // "" = top level
    std::string_view key;
    float min;
    float max;
    // Gives a reference into whichever definition is passed, so one entry serves for reading and
    // for writing. The lambdas in the table capture nothing, which is what lets them convert to
    // this plain function pointer.
    float& (*at)(SoundDefinition&);
};

// Applies to attack, sustain and decay separately, so an envelope can add up to 30 seconds.
constexpr float kMaxSeconds = 10.0f;

// Order matters to ValidateSoundDefinition, which reports the first bad field it meets here. Keys
// repeat between groups ("start" is in both frequency and duty), so a field is identified by group
// and key together. A new top-level number must also be added to the key list in SoundFromJson.
constexpr std::array kFields = {
    NumberField{"", "volume", 0.0f, 1.0f, [](SoundDefinition& d) -> float& { return d.volume; }},
    NumberField{"envelope", "attack", 0.0f, kMaxSeconds,
                [](SoundDefinition& d) -> float& { return d.envelope.attack; }},
    NumberField{"envelope", "sustain", 0.0f, kMaxSeconds,
                [](SoundDefinition& d) -> float& { return d.envelope.sustain; }},
    NumberField{"envelope", "punch", 0.0f, 1.0f, [](SoundDefinition& d) -> float& { return d.envelope.punch; }},
    NumberField{"envelope", "decay", 0.0f, kMaxSeconds, [](SoundDefinition& d) -> float& { return d.envelope.decay; }},
    NumberField{"frequency", "start", 10.0f, 20000.0f, [](SoundDefinition& d) -> float& { return d.frequency.start; }},
    NumberField{"frequency", "min", 0.0f, 20000.0f, [](SoundDefinition& d) -> float& { return d.frequency.min; }},
    NumberField{"frequency", "slide", -20.0f, 20.0f, [](SoundDefinition& d) -> float& { return d.frequency.slide; }},
    NumberField{"frequency", "deltaSlide", -100.0f, 100.0f,
                [](SoundDefinition& d) -> float& { return d.frequency.deltaSlide; }},
    NumberField{"vibrato", "depth", 0.0f, 12.0f, [](SoundDefinition& d) -> float& { return d.vibrato.depth; }},
    NumberField{"vibrato", "speed", 0.0f, 100.0f, [](SoundDefinition& d) -> float& { return d.vibrato.speed; }},
    NumberField{"arpeggio", "semitones", -48.0f, 48.0f,
                [](SoundDefinition& d) -> float& { return d.arpeggio.semitones; }},
    NumberField{"arpeggio", "delay", 0.0f, kMaxSeconds, [](SoundDefinition& d) -> float& { return d.arpeggio.delay; }},
    NumberField{"duty", "start", 0.01f, 0.99f, [](SoundDefinition& d) -> float& { return d.duty.start; }},
    NumberField{"duty", "sweep", -10.0f, 10.0f, [](SoundDefinition& d) -> float& { return d.duty.sweep; }},
    NumberField{"retrigger", "rate", 0.0f, 100.0f, [](SoundDefinition& d) -> float& { return d.retrigger.rate; }},
    NumberField{"flanger", "offset", 0.0f, 20.0f, [](SoundDefinition& d) -> float& { return d.flanger.offset; }},
    NumberField{"flanger", "sweep", -100.0f, 100.0f, [](SoundDefinition& d) -> float& { return d.flanger.sweep; }},
    NumberField{"lowPass", "cutoff", 0.0f, 20000.0f, [](SoundDefinition& d) -> float& { return d.lowPass.cutoff; }},
    NumberField{"lowPass", "sweep", -20.0f, 20.0f, [](SoundDefinition& d) -> float& { return d.lowPass.sweep; }},
    NumberField{"lowPass", "resonance", 0.0f, 1.0f, [](SoundDefinition& d) -> float& { return d.lowPass.resonance; }},
    NumberField{"highPass", "cutoff", 0.0f, 20000.0f, [](SoundDefinition& d) -> float& { return d.highPass.cutoff; }},
    NumberField{"highPass", "sweep", -20.0f, 20.0f, [](SoundDefinition& d) -> float& { return d.highPass.sweep; }},
    NumberField{"highPass", "resonance", 0.0f, 1.0f, [](SoundDefinition& d) -> float& { return d.highPass.resonance; }},
};

// SoundFromJson visits just the groups named here: a group that had entries in kFields but was
// missing from this list would keep its defaults whatever the JSON said. The name must also be in
// the top-level key list there.
constexpr std::array kGroups = {
    std::string_view("envelope"), std::string_view("frequency"), std::string_view("vibrato"),
    std::string_view("arpeggio"), std::string_view("duty"),      std::string_view("retrigger"),
    std::string_view("flanger"),  std::string_view("lowPass"),   std::string_view("highPass")};

// Must stay in the order of the Waveform enumerators: names and values are converted by casting
// between the enumerator and the index here.
constexpr std::array kWaveNames = {std::string_view("square"), std::string_view("sawtooth"), std::string_view("sine"),
                                   std::string_view("triangle"), std::string_view("noise")};

// Builds the JSON pointer used in errors: "/envelope/attack" for a grouped field, "/volume" for
// one at the top level.
std::string FieldPointer(const NumberField& field) {
    std::string pointer;
    if (!field.group.empty()) pointer.append("/").append(field.group);
    pointer.append("/").append(field.key);
    return pointer;
}

// Mistakes that no single range catches. Both would give a sound that is silent or cut off at
// once, which is almost always a typo rather than intent.
std::optional<LoadError> CheckCombinations(const SoundDefinition& d, const Where& where) {
    // Written as a negated comparison so that a NaN length fails too.
    if (!(d.LengthSeconds() > 0.0f)) {
        return where.Child("envelope").Fail("attack + sustain + decay must be more than 0 seconds");
    }
    // The start may be the default: a sound that sets only frequency.min to 500 is refused,
    // because 500 is not below 440.
    if (d.frequency.min > 0.0f && d.frequency.min >= d.frequency.start) {
        return where.Child("frequency")
            .Child("min")
            .Fail("must be below frequency.start (" + detail::FormatNumber(d.frequency.start) + "), or 0 for no limit");
    }
    return std::nullopt;
}

// Reads the keys of one group ("envelope", ...) that the object sets; absent keys keep defaults.
std::optional<LoadError> ReadGroup(const Json& object, const Where& where, std::string_view group, SoundDefinition& d) {
    // Fields read before a failing one have already been written to d, so after an error the
    // caller must discard it, as SoundFromJson does.
    for (const NumberField& field : kFields) {
        if (field.group != group) continue;
        const auto found = object.find(std::string(field.key));
        if (found == object.end()) continue;
        if (auto error = detail::ReadFloat(*found, where.Child(field.key), field.min, field.max, field.at(d))) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace

namespace detail {

LoadResult<SoundDefinition> SoundFromJson(const Json& value, const Where& where) {
    SoundDefinition d;
    if (auto error = CheckObject(value, where,
                                 {"comment", "wave", "seed", "volume", "envelope", "frequency", "vibrato", "arpeggio",
                                  "duty", "retrigger", "flanger", "lowPass", "highPass"})) {
        return *error;
    }
    // Room for a note by the sound's author: its type is checked, but the text is not kept.
    if (const auto comment = value.find("comment"); comment != value.end() && !comment->is_string()) {
        return where.Child("comment").Fail("must be a string");
    }
    if (const auto wave = value.find("wave"); wave != value.end()) {
        // A value that isn't a string and an unknown name both end up as nullopt, so they share
        // one error.
        const auto parsed = wave->is_string() ? WaveformFromName(wave->get<std::string>()) : std::nullopt;
        if (!parsed) {
            return where.Child("wave").Fail("must be one of: square, sawtooth, sine, triangle, noise");
        }
        d.wave = *parsed;
    }
    if (const auto seed = value.find("seed"); seed != value.end()) {
        // 64 bits wide because the largest seed, 4294967295, doesn't fit a signed 32-bit integer;
        // the range given to ReadInt makes the later narrowing lossless.
        std::int64_t number = 0;
        if (auto error = ReadInt(*seed, where.Child("seed"), 0, std::numeric_limits<std::uint32_t>::max(), number)) {
            return *error;
        }
        d.seed = static_cast<std::uint32_t>(number);
    }
    // The empty group matches the table's top-level entries, which are looked up in the root
    // object itself.
    if (auto error = ReadGroup(value, where, "", d)) return *error;

    for (std::string_view group : kGroups) {
        const auto found = value.find(std::string(group));
        if (found == value.end()) continue;
        // The allowed keys come from the table, so they follow it when a field is added; for
        // "duty" they are start and sweep.
        std::vector<std::string_view> keys;
        for (const NumberField& field : kFields) {
            if (field.group == group) keys.push_back(field.key);
        }
        const Where groupWhere = where.Child(group);
        if (auto error = CheckObject(*found, groupWhere, keys)) return *error;
        if (auto error = ReadGroup(*found, groupWhere, group, d)) return *error;
    }
    // Has to come last, since it compares values that may come from the JSON or from defaults.
    // Setting sustain and decay to 0 without an attack, for instance, leaves a length of 0 and
    // fails here.
    if (auto error = CheckCombinations(d, where)) return *error;
    return d;
}

}  // namespace detail

LoadResult<SoundDefinition> ParseSoundDefinition(std::string_view jsonText, std::string_view fileName) {
    try {
        Json document;
        if (auto error = detail::ParseDocument(jsonText, fileName, document)) return *error;
        return detail::SoundFromJson(document, Where{fileName, ""});
    } catch (const std::exception& e) {
        // The pointer stays empty because an exception doesn't tell which field was being read.
        return LoadError{std::string(fileName), "", std::string("cannot be read: ") + e.what()};
    }
}

LoadResult<SoundDefinition> LoadSoundDefinition(const std::filesystem::path& file) {
    std::string text;
    if (auto error = detail::ReadTextFile(file, text)) return *error;
    // The temporary path string lives until the call returns, so the view of it stays valid
    // throughout parsing.
    return ParseSoundDefinition(text, file.string());
}

std::optional<LoadError> ValidateSoundDefinition(const SoundDefinition& definition) {
    // Covers the numeric fields in the table; wave and seed are not looked at.
    SoundDefinition copy = definition;  // the table hands out mutable references
    for (const NumberField& field : kFields) {
        const float value = field.at(copy);
        // The finite test is needed for NaN, which compares false with both limits and would
        // otherwise pass.
        if (!std::isfinite(value) || value < field.min || value > field.max) {
            return LoadError{"", FieldPointer(field),
                             "must be between " + detail::FormatNumber(field.min) + " and " +
                                 detail::FormatNumber(field.max) + " (got " + detail::FormatNumber(value) + ")"};
        }
    }
    return CheckCombinations(copy, Where{"", ""});
}

// Limits fields one at a time and leaves combinations alone: a frequency.min above the start, or a
// length of 0, can remain in the result.
SoundDefinition ClampSoundDefinition(const SoundDefinition& definition) {
    SoundDefinition clamped = definition;
    SoundDefinition defaults;
    for (const NumberField& field : kFields) {
        float& value = field.at(clamped);
        // A volume of 1.7 becomes 1, but an infinite one becomes the default 0.5 rather than the
        // maximum.
        value = std::isfinite(value) ? std::fmin(std::fmax(value, field.min), field.max) : field.at(defaults);
    }
    return clamped;
}

std::string_view WaveformName(Waveform wave) { return kWaveNames[static_cast<std::size_t>(wave)]; }

// The match is exact, including case: "sine" is found, "Sine" gives nullopt.
std::optional<Waveform> WaveformFromName(std::string_view name) {
    for (std::size_t i = 0; i < kWaveNames.size(); ++i) {
        if (kWaveNames[i] == name) return static_cast<Waveform>(i);
    }
    return std::nullopt;
}

}  // namespace engine::synth
