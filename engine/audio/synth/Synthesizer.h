#pragma once
// Turns a SoundDefinition into PCM. Pure computation: no device, no files, no global state.
//
/// Contract:
/// - Returns mono samples strictly inside [-1, 1]: loud passages go through SoftLimit, never a
///   hard clip. The first and last millisecond are faded, so a clip never starts or ends with a
///   click, whatever its waveform.
/// - Length is LengthSeconds() × sampleRate rounded to whole samples, unless a falling pitch
///   crosses `frequency.min`; then the sound fades out over 5 ms there and ends.
/// - Deterministic: the same definition and rate give the same samples on every call.
/// - Out-of-range fields are clamped (see ClampSoundDefinition); a sample rate outside
///   [kMinSampleRate, kMaxSampleRate] gives an empty vector. Never throws except std::bad_alloc.
#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/synth/SoundDefinition.h"

namespace engine::synth {

inline constexpr int kDefaultSampleRate = 44100;
inline constexpr int kMinSampleRate = 8000;
inline constexpr int kMaxSampleRate = 192000;

std::vector<float> Synthesize(const SoundDefinition& definition, int sampleRate = kDefaultSampleRate);
/// Synthesize(definition, sampleRate).size(), worked out without making the samples.
std::size_t SynthesizedLength(const SoundDefinition& definition, int sampleRate = kDefaultSampleRate);

namespace detail {
struct VoiceTables;
}

/// Renders many notes of one instrument, as the music renderer does. Note(hz, sustain) gives
/// exactly the samples of Synthesize() for the voice with frequency.start = hz and
/// envelope.sustain = sustain, but the work that is the same for every note (the curve of the
/// pitch, the coefficients of swept filters) is done once for all of them and kept: up to about
/// 2 MB per ten seconds of the longest note so far. Not for use from two threads at once.
class InstrumentSynthesizer {
public:
    struct NoteRequest {
        float frequency = 440.0f;  ///< Hz, frequency.start of the note
        float sustain = 0.0f;      ///< seconds, envelope.sustain of the note
    };

    explicit InstrumentSynthesizer(const SoundDefinition& voice, int sampleRate = kDefaultSampleRate);
    ~InstrumentSynthesizer();
    InstrumentSynthesizer(InstrumentSynthesizer&&) noexcept;
    InstrumentSynthesizer& operator=(InstrumentSynthesizer&&) noexcept;

    std::vector<float> Note(float frequency, float sustain);
    /// Note() for each request, in the same order, with the same samples; notes of similar
    /// length are rendered two at a time (one in each half of the SIMD registers), about one and
    /// a half times as fast for filtered voices.
    std::vector<std::vector<float>> Notes(std::span<const NoteRequest> requests);

    /// The most samples a note can have (fewer when its pitch falls below frequency.min).
    std::size_t MaxLength(const NoteRequest& request) const;
    /// The samples Note() gives, worked out without rendering them.
    std::size_t Length(const NoteRequest& request) const;
    /// Notes() into memory of the caller's: outputs[i] has room for MaxLength(requests[i])
    /// samples. Returns each note's length.
    std::vector<std::size_t> RenderNotes(std::span<const NoteRequest> requests, std::span<float* const> outputs);

private:
    SoundDefinition Definition(const NoteRequest& request) const;

    SoundDefinition voice_;
    int sampleRate_;
    std::unique_ptr<detail::VoiceTables> tables_;
};

}  // namespace engine::synth
