#pragma once
// A piece of music as a tiny tracker song: instruments (each a synth voice), patterns of notes
// on a step grid, and the order in which the patterns play. Rendered to PCM at load.
//
/// Contract:
/// - Instruments and patterns are named in the JSON; here they are vectors in name order and
///   tracks and the order refer to them by index.
/// - A note lasts `length` steps from `step`; with `hold` its voice sustains for that long, then
///   plays its decay as the release. Without `hold` the voice plays its own envelope as a
///   one-shot (drums, plucks), whatever the note length.
/// - A parsed definition is always renderable: every index is valid and every note fits its
///   pattern.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/LoadResult.h"
#include "engine/audio/synth/SoundDefinition.h"

namespace engine::synth {

struct Instrument {
    std::string name;
    SoundDefinition voice;  ///< frequency.start is replaced by each note's pitch
    float volume = 1.0f;    ///< 0..1, on top of the voice's own volume
    float pan = 0.0f;       ///< -1 left .. 1 right (ignored in mono)
    bool hold = true;
};

struct NoteEvent {
    int step = 0;    ///< first step, counted from the start of the pattern
    int length = 1;  ///< steps
    int note = 60;   ///< MIDI note number
};

struct Track {
    int instrument = 0;  ///< index into MusicDefinition::instruments
    std::vector<NoteEvent> notes;
};

struct Pattern {
    std::string name;
    int steps = 0;
    std::vector<Track> tracks;
};

struct MusicDefinition {
    float tempo = 120.0f;  ///< beats per minute
    int stepsPerBeat = 4;  ///< 4 = each step is a sixteenth note in 4/4
    float volume = 0.8f;   ///< master volume (0..1)
    bool loop = true;      ///< render so that the end flows into the start
    std::vector<Instrument> instruments;
    std::vector<Pattern> patterns;
    std::vector<int> order;  ///< indices into patterns, played in turn

    double StepSeconds() const { return 60.0 / (static_cast<double>(tempo) * stepsPerBeat); }
    int TotalSteps() const;
    /// One pass through the order; release tails of a non-looping piece come after this.
    double LengthSeconds() const { return TotalSteps() * StepSeconds(); }
};

/// Longest piece the parser accepts, so a typo in the order cannot ask for gigabytes.
inline constexpr double kMaxMusicSeconds = 600.0;

/// Parses a music definition. Errors name the file, the JSON pointer and the reason (for a bad
/// note, also its position in the track). Never throws.
LoadResult<MusicDefinition> ParseMusicDefinition(std::string_view jsonText, std::string_view fileName = {});
LoadResult<MusicDefinition> LoadMusicDefinition(const std::filesystem::path& file);

}  // namespace engine::synth
