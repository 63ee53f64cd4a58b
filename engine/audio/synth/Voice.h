#pragma once
// The synthesiser's voice, behind Synthesize() and InstrumentSynthesizer. Internal to the synth.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/VoiceParts.h"

namespace engine::synth::detail {

/// Work that every note of one instrument repeats identically, because it depends on the time
/// into the note and on the instrument, never on the note's pitch or length: the factor
/// exp2(octaves) of the pitch curve at each pitch update, and a swept filter's coefficients at
/// each filter update. Filled by the first note that gets so far, read by the ones after it.
struct VoiceTables {
    std::vector<double> pitchFactors;
    std::vector<FilterShape::Coefficients> lowPass;
    std::vector<FilterShape::Coefficients> highPass;
};

/// The samples a clamped definition renders to, unless its pitch falls below frequency.min
/// and ends it sooner: attack + sustain + decay, each rounded to whole samples.
std::size_t VoiceLength(const SoundDefinition& clamped, int sampleRate);

/// How many samples RenderVoice gives a clamped definition, without rendering it: the pitch's
/// slide is walked to find where it falls below frequency.min.
std::size_t SoundLength(const SoundDefinition& clamped, int sampleRate);

/// Renders a definition already passed through ClampSoundDefinition, at a supported rate, into
/// `out` (room for VoiceLength samples); returns how many samples the sound has.
/// `tables` may be null (nothing shared). When given, it must only ever meet definitions that
/// differ in frequency.start and envelope.sustain alone, at the same rate.
std::size_t RenderVoice(const SoundDefinition& clamped, int sampleRate, VoiceTables* tables, float* out);

/// Two notes of one instrument at once, side by side in each register: each gets the samples
/// RenderVoice would give it. Both must be clamped and differ in frequency.start and
/// envelope.sustain alone; they cost little more than the longer of the two alone.
std::array<std::size_t, 2> RenderVoicePair(const SoundDefinition& first, const SoundDefinition& second, int sampleRate,
                                           VoiceTables* tables, float* firstOut, float* secondOut);

}  // namespace engine::synth::detail
