#pragma once
// Sample-level helpers shared by the synthesiser, the music renderer, the playback backend and
// the sound tool: the soft limiter, conversion to 16-bit and level measurement.
#include <cstdint>
#include <span>
#include <vector>

namespace engine::synth {

/// Below this level the limiter leaves samples untouched.
inline constexpr float kSoftKnee = 0.8f;
/// Levels quieter than this count as silence.
inline constexpr float kSilenceDbfs = -60.0f;

namespace detail {
float SoftLimitAboveKnee(float sample);
}

/// Identity up to kSoftKnee, then a smooth curve that approaches but never reaches 1, with no
/// kink at the knee. Hot mixes get squashed instead of clipped. NaN becomes 0.
/// Inline because it runs on every sample of every clip.
inline float SoftLimit(float sample) {
    if (sample >= -kSoftKnee && sample <= kSoftKnee) return sample;
    return detail::SoftLimitAboveKnee(sample);
}
/// Applies SoftLimit to every sample in place.
void SoftLimitAll(std::span<float> samples);

/// Rounds to the nearest 16-bit value; anything outside [-1, 1] is clamped.
std::vector<std::int16_t> ToInt16(std::span<const float> samples);
/// The conversion every clip goes through at load: clamps to [-1, 1], scales by 32767 and rounds
/// halves away from zero (ToInt16 rounds them to even, a difference of one step on exact halves
/// only); NaN becomes 0. Writes samples.size() values to `out`.
void ConvertToPcm16(std::span<const float> samples, std::int16_t* out);

/// 20·log10(amplitude); silence reads as -120 instead of minus infinity.
float ToDbfs(float amplitude);

struct PcmStats {
    double seconds = 0.0;
    float peak = 0.0f;  ///< largest |sample|
    float peakDbfs = -120.0f;
    float rms = 0.0f;
    float rmsDbfs = -120.0f;
    bool silent = true;            ///< peak below kSilenceDbfs
    bool clipping = false;         ///< some sample at or beyond full scale (would be cut at int16)
    double limitedFraction = 0.0;  ///< share of samples above kSoftKnee (squashed by the limiter)
};

/// Measures interleaved samples with `channels` channels at `sampleRate`.
PcmStats AnalyzePcm(std::span<const float> samples, int sampleRate, int channels = 1);

}  // namespace engine::synth
