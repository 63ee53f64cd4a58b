#include "engine/audio/synth/Pcm.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

float detail::SoftLimitAboveKnee(float sample) {
    if (std::isnan(sample)) return 0.0f;
    const float level = std::fabs(sample);
    // tanh has slope 1 at 0, so the curve joins the straight part smoothly at the knee.
    constexpr float headroom = 1.0f - kSoftKnee;
    const float squashed = kSoftKnee + headroom * std::tanh((level - kSoftKnee) / headroom);
    // tanh rounds to exactly 1 in float for very hot input; stay just inside full scale.
    const float limited = std::min(squashed, 0.99997f);
    return sample < 0.0f ? -limited : limited;
}

void SoftLimitAll(std::span<float> samples) {
    for (float& sample : samples) sample = SoftLimit(sample);
}

std::vector<std::int16_t> ToInt16(std::span<const float> samples) {
    std::vector<std::int16_t> out;
    out.reserve(samples.size());
    for (float sample : samples) {
        const float clamped = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
        out.push_back(static_cast<std::int16_t>(std::lrint(clamped * 32767.0f)));
    }
    return out;
}

float ToDbfs(float amplitude) {
    if (!(amplitude > 1e-6f)) return -120.0f;
    return 20.0f * std::log10(amplitude);
}

PcmStats AnalyzePcm(std::span<const float> samples, int sampleRate, int channels) {
    PcmStats stats;
    if (sampleRate <= 0 || channels <= 0 || samples.empty()) return stats;
    double sumSquares = 0.0;
    std::size_t limited = 0;
    for (float sample : samples) {
        const float level = std::fabs(sample);
        stats.peak = std::max(stats.peak, level);
        sumSquares += static_cast<double>(sample) * sample;
        if (level > kSoftKnee) ++limited;
        if (level >= 1.0f) stats.clipping = true;
    }
    const double count = static_cast<double>(samples.size());
    stats.seconds = count / channels / sampleRate;
    stats.rms = static_cast<float>(std::sqrt(sumSquares / count));
    stats.peakDbfs = ToDbfs(stats.peak);
    stats.rmsDbfs = ToDbfs(stats.rms);
    stats.silent = stats.peakDbfs < kSilenceDbfs;
    stats.limitedFraction = static_cast<double>(limited) / count;
    return stats;
}

}  // namespace engine::synth
