/*
 * Turns the JSON text of a song into a MusicDefinition, or into the first error met. The text is
 * parsed into a document, then the top-level settings, instruments, patterns and order are read in
 * that sequence. The sequence matters: tracks find their instrument, and the order finds its
 * patterns, through name-to-index maps filled by the step before. Helpers report failure through
 * an optional LoadError, which is passed straight up, so a half-filled definition is not returned.
 */
#include "engine/audio/synth/MusicDefinition.h"

#include <cctype>
#include <map>

#include "engine/audio/synth/JsonFields.h"
#include "engine/audio/synth/NoteName.h"

namespace engine::synth {

namespace {

using detail::Json;
using detail::Where;

// The views point into `text`, so the string behind it must outlive the result. Leading, trailing
// and repeated whitespace yields no empty tokens, and blank text yields an empty list.
std::vector<std::string_view> SplitTokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// A track is one string of steps: a note name starts a note, "-" holds the previous note one
// more step, "." is a rest, "|" marks a bar for the reader and takes no time.
std::optional<LoadError> ParseTrack(const Json& value, const Where& where, Track& track, int& steps) {
    if (!value.is_string()) {
        return where.Fail("must be a string of steps such as \"C4 - . E4 | G4 . . .\"");
    }
    steps = 0;
    // Guards notes.back() below. It is true after a note and stays true through its holds, while a
    // rest clears it, so '-' is accepted only when the track already has a note to lengthen.
    bool canHold = false;
    for (std::string_view token : SplitTokens(value.get_ref<const std::string&>())) {
        if (token == "|") continue;
        // Steps are numbered from one for the reader and bars are not counted: in "C4 | ?" the bad
        // token is step 2.
        const std::string stepText = "step " + std::to_string(steps + 1) + " '" + std::string(token) + "'";
        if (token == ".") {
            canHold = false;
        } else if (token == "-") {
            if (!canHold) return where.Fail(stepText + ": '-' must follow a note or another '-'");
            ++track.notes.back().length;
        } else if (const auto note = ParseNoteName(token)) {
            // The event starts at length 1 and each hold adds one. "C4 - . E4" gives a note at
            // step 0 of length 2, a note at step 3 of length 1, and 4 steps in total, so a note
            // cannot reach past the end of its track.
            track.notes.push_back(NoteEvent{steps, 1, *note});
            canHold = true;
        } else {
            return where.Fail(stepText + ": not a note (like C4, F#3, Bb2), a rest '.' or a hold '-'");
        }
        ++steps;
    }
    // Blank text or a string of nothing but bars ends here, so a parsed pattern has at least one
    // step and the piece a length above zero.
    if (steps == 0) return where.Fail("has no steps");
    return std::nullopt;
}

// Fills `instrument` field by field. The voice is required; volume, pan and hold keep the defaults
// of Instrument when absent. On an error the fields read so far stay set, and the caller drops the
// object.
std::optional<LoadError> ParseInstrument(const Json& value, const Where& where, Instrument& instrument) {
    if (auto error = detail::CheckObject(value, where, {"comment", "voice", "volume", "pan", "hold"})) {
        return error;
    }
    const auto voice = value.find("voice");
    if (voice == value.end()) return where.Fail("needs a \"voice\" (a sound definition)");
    const Where voiceWhere = where.Child("voice");
    // Looked for in the raw JSON, before SoundFromJson runs, so the reader gets this specific
    // message. A voice that is not an object skips the test and is left to SoundFromJson.
    if (voice->is_object()) {
        const auto frequency = voice->find("frequency");
        if (frequency != voice->end() && frequency->is_object() && frequency->contains("start")) {
            return voiceWhere.Child("frequency")
                .Child("start")
                .Fail("is set by each note; leave it out of an instrument's voice");
        }
    }
    auto parsed = detail::SoundFromJson(*voice, voiceWhere);
    if (!parsed) return parsed.Error();
    instrument.voice = std::move(parsed).Value();
    if (const auto it = value.find("volume"); it != value.end()) {
        if (auto error = detail::ReadFloat(*it, where.Child("volume"), 0.0f, 1.0f, instrument.volume)) {
            return error;
        }
    }
    if (const auto it = value.find("pan"); it != value.end()) {
        if (auto error = detail::ReadFloat(*it, where.Child("pan"), -1.0f, 1.0f, instrument.pan)) {
            return error;
        }
    }
    if (const auto it = value.find("hold"); it != value.end()) {
        if (auto error = detail::ReadBool(*it, where.Child("hold"), instrument.hold)) return error;
    }
    return std::nullopt;
}

// Resolves each key to an instrument index and parses its string into a track. The caller must
// have read all instruments first, as an unknown name is an error here.
std::optional<LoadError> ParsePattern(const Json& value, const Where& where,
                                      const std::map<std::string, int>& instruments, Pattern& pattern) {
    if (!value.is_object() || value.empty()) {
        return where.Fail("must be an object of tracks, one per instrument name");
    }
    std::string firstTrack;
    for (const auto& item : value.items()) {
        const Where trackWhere = where.Child(item.key());
        const auto instrument = instruments.find(item.key());
        if (instrument == instruments.end()) {
            return trackWhere.Fail("no instrument of this name in /instruments");
        }
        Track track;
        track.instrument = instrument->second;
        int steps = 0;
        if (auto error = ParseTrack(item.value(), trackWhere, track, steps)) return error;
        // The first track sets the pattern's length, and its pointer is kept for the message. The
        // others must match it: 16 steps followed by a track of 12 is refused, so one step count
        // holds for the whole pattern.
        if (firstTrack.empty()) {
            firstTrack = trackWhere.pointer;
            pattern.steps = steps;
        } else if (steps != pattern.steps) {
            return trackWhere.Fail("has " + std::to_string(steps) + " steps but " + firstTrack + " has " +
                                   std::to_string(pattern.steps) + "; the tracks of a pattern must be equally long");
        }
        pattern.tracks.push_back(std::move(track));
    }
    return std::nullopt;
}

LoadResult<MusicDefinition> MusicFromJson(const Json& root, const Where& where) {
    MusicDefinition music;
    if (auto error = detail::CheckObject(
            root, where, {"comment", "tempo", "stepsPerBeat", "volume", "loop", "instruments", "patterns", "order"})) {
        return *error;
    }
    // Tempo and stepsPerBeat have to be read before the order, whose length check divides by their
    // product. The lower bounds of 20 and 1 keep that divisor above zero.
    if (const auto it = root.find("tempo"); it != root.end()) {
        if (auto error = detail::ReadFloat(*it, where.Child("tempo"), 20.0f, 400.0f, music.tempo)) {
            return *error;
        }
    }
    if (const auto it = root.find("stepsPerBeat"); it != root.end()) {
        std::int64_t steps = 0;
        if (auto error = detail::ReadInt(*it, where.Child("stepsPerBeat"), 1, 16, steps)) {
            return *error;
        }
        music.stepsPerBeat = static_cast<int>(steps);
    }
    if (const auto it = root.find("volume"); it != root.end()) {
        if (auto error = detail::ReadFloat(*it, where.Child("volume"), 0.0f, 1.0f, music.volume)) {
            return *error;
        }
    }
    if (const auto it = root.find("loop"); it != root.end()) {
        if (auto error = detail::ReadBool(*it, where.Child("loop"), music.loop)) return *error;
    }

    // The const operator[] used below requires the key to exist, so presence is settled first.
    for (const char* required : {"instruments", "patterns", "order"}) {
        if (!root.contains(required)) {
            return where.Fail(std::string("needs \"") + required + "\"");
        }
    }
    const Json& instruments = root["instruments"];
    const Where instrumentsWhere = where.Child("instruments");
    if (!instruments.is_object() || instruments.empty()) {
        return instrumentsWhere.Fail("must be an object of named instruments, at least one");
    }
    std::map<std::string, int> instrumentIndex;
    for (const auto& item : instruments.items()) {
        Instrument instrument;
        instrument.name = item.key();
        if (auto error = ParseInstrument(item.value(), instrumentsWhere.Child(item.key()), instrument)) {
            return *error;
        }
        // Taken before the push, so it is the position the instrument is about to occupy: 0 for
        // the first.
        instrumentIndex[item.key()] = static_cast<int>(music.instruments.size());
        music.instruments.push_back(std::move(instrument));
    }

    const Json& patterns = root["patterns"];
    const Where patternsWhere = where.Child("patterns");
    if (!patterns.is_object() || patterns.empty()) {
        return patternsWhere.Fail("must be an object of named patterns, at least one");
    }
    std::map<std::string, int> patternIndex;
    for (const auto& item : patterns.items()) {
        Pattern pattern;
        pattern.name = item.key();
        if (auto error = ParsePattern(item.value(), patternsWhere.Child(item.key()), instrumentIndex, pattern)) {
            return *error;
        }
        patternIndex[item.key()] = static_cast<int>(music.patterns.size());
        music.patterns.push_back(std::move(pattern));
    }

    const Json& order = root["order"];
    const Where orderWhere = where.Child("order");
    if (!order.is_array() || order.empty()) {
        return orderWhere.Fail("must be a list of pattern names, at least one");
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        // An entry that is not a string is treated like an unknown name. Testing the type first
        // also keeps get<std::string>() from throwing, which would lose the pointer to the entry.
        const auto found = order[i].is_string() ? patternIndex.find(order[i].get<std::string>()) : patternIndex.end();
        if (found == patternIndex.end()) {
            return orderWhere.Child(i).Fail("must name a pattern in /patterns");
        }
        // With 120 beats per minute and 4 steps per beat a step takes 0.125 s, so a 64-step
        // pattern adds 8 s. Playing it 75 times gives exactly 600 s and passes; the 76th entry
        // makes 608 s and fails below.
        music.order.push_back(found->second);
        // Checked as the order grows, so a runaway order cannot overflow the step count.
        if (music.LengthSeconds() > kMaxMusicSeconds) {
            return orderWhere.Fail("plays for more than " + detail::FormatNumber(kMaxMusicSeconds) + " seconds");
        }
    }
    return music;
}

}  // namespace

// A pattern counts once for each time it appears in the order. Indices out of range add nothing,
// just as the renderer skips them when placing notes; the two must agree, or notes would drift
// away from the length of the pass.
int MusicDefinition::TotalSteps() const {
    int steps = 0;
    for (int index : order) {
        if (index >= 0 && index < static_cast<int>(patterns.size())) {
            steps += patterns[static_cast<std::size_t>(index)].steps;
        }
    }
    return steps;
}

// Exceptions thrown while reading become a LoadError with an empty pointer, which stands for the
// whole document.
LoadResult<MusicDefinition> ParseMusicDefinition(std::string_view jsonText, std::string_view fileName) {
    try {
        Json document;
        if (auto error = detail::ParseDocument(jsonText, fileName, document)) return *error;
        return MusicFromJson(document, Where{fileName, ""});
    } catch (const std::exception& e) {
        return LoadError{std::string(fileName), "", std::string("cannot be read: ") + e.what()};
    }
}

LoadResult<MusicDefinition> LoadMusicDefinition(const std::filesystem::path& file) {
    std::string text;
    if (auto error = detail::ReadTextFile(file, text)) return *error;
    // The temporary path string lives until the call returns, and LoadError keeps its own copy of
    // the name, so the view does not dangle.
    return ParseMusicDefinition(text, file.string());
}

}  // namespace engine::synth
