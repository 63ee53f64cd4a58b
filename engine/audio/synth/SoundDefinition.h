#pragma once
// A sound effect as a handful of numbers: the synthesiser turns it into PCM at load, so the game
// ships no recorded effects and every effect can be tuned in a text editor.
//
/// Contract:
/// - Every field has a default, so a definition names only what it changes.
/// - Units are physical (seconds, Hz, octaves per second, semitones), never "0..1 knobs", so a
///   value means the same at any sample rate. Ranges are listed in docs/sounds.md and checked by
///   the parser; Synthesize() clamps a hand-built definition into the same ranges.
/// - The seed drives the noise of this one sound: the same definition always renders the same
///   samples. It is not a game draw of chance.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/audio/synth/LoadResult.h"

namespace engine::synth {

enum class Waveform { Square, Sawtooth, Sine, Triangle, Noise };

struct SoundDefinition {
    /// Volume over time: a linear rise, a hold (optionally starting louder), a linear fall.
    struct Envelope {
        float attack = 0.0f;   ///< seconds from silence to full level
        float sustain = 0.1f;  ///< seconds held at full level
        float punch = 0.0f;    ///< extra level at the start of the hold, fading out over it (0..1)
        float decay = 0.2f;    ///< seconds from full level to silence
    };
    struct Frequency {
        float start = 440.0f;     ///< Hz at the start (and after each retrigger)
        float min = 0.0f;         ///< Hz; a falling pitch below this ends the sound (0 = never)
        float slide = 0.0f;       ///< octaves per second the pitch moves
        float deltaSlide = 0.0f;  ///< octaves per second squared: how fast the slide itself changes
    };
    struct Vibrato {
        float depth = 0.0f;  ///< semitones either side of the pitch
        float speed = 6.0f;  ///< wobbles per second
    };
    struct Arpeggio {
        float semitones = 0.0f;  ///< one jump in pitch (negative = down); 0 = none
        float delay = 0.0f;      ///< seconds after the start (or retrigger) when it happens
    };
    struct Duty {
        float start = 0.5f;  ///< fraction of the square wave's period spent high
        float sweep = 0.0f;  ///< change of that fraction per second
    };
    struct Retrigger {
        float rate = 0.0f;  ///< restarts of pitch, slide, arpeggio and duty per second; 0 = none
    };
    struct Flanger {
        float offset = 0.0f;  ///< milliseconds of delay of the copy mixed in; with sweep 0 = off
        float sweep = 0.0f;   ///< change of that delay in milliseconds per second
    };
    struct Filter {
        float cutoff = 0.0f;     ///< Hz; 0 = filter off
        float sweep = 0.0f;      ///< octaves per second the cutoff moves
        float resonance = 0.0f;  ///< emphasis at the cutoff (0..1)
    };

    Waveform wave = Waveform::Square;
    std::uint32_t seed = 1;  ///< seeds the noise waveform only
    float volume = 0.5f;     ///< master volume (0..1)
    Envelope envelope;
    Frequency frequency;
    Vibrato vibrato;
    Arpeggio arpeggio;
    Duty duty;
    Retrigger retrigger;
    Flanger flanger;
    Filter lowPass;
    Filter highPass;

    /// Length of the rendered sound unless `frequency.min` ends it earlier.
    float LengthSeconds() const { return envelope.attack + envelope.sustain + envelope.decay; }
};

/// Parses a definition from JSON text. Unknown keys, wrong types and values outside their range
/// are errors naming `fileName`, the JSON pointer and the reason. Never throws.
LoadResult<SoundDefinition> ParseSoundDefinition(std::string_view jsonText, std::string_view fileName = {});
/// Reads and parses a file; an unreadable file is an error like any other. Never throws.
LoadResult<SoundDefinition> LoadSoundDefinition(const std::filesystem::path& file);

/// The first field of a hand-built definition that is out of range (pointer as in JSON), if any.
std::optional<LoadError> ValidateSoundDefinition(const SoundDefinition& definition);
/// A copy with every field forced into its range; a non-finite value takes the default.
SoundDefinition ClampSoundDefinition(const SoundDefinition& definition);

std::string_view WaveformName(Waveform wave);
std::optional<Waveform> WaveformFromName(std::string_view name);

}  // namespace engine::synth
