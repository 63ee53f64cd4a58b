#include "engine/audio/synth/Pcm.h"

#include <algorithm>
#include <bit>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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
    // Almost every sample is below the knee. Each chunk is first checked in a loop the compiler
    // vectorises (on the bits: |x| above the knee, or NaN, reads as a larger integer than the
    // knee's), and only a chunk holding a loud sample is walked through one by one.
    constexpr std::size_t kChunk = 64;
    const std::uint32_t knee = std::bit_cast<std::uint32_t>(kSoftKnee);
    float* data = samples.data();
    const std::size_t size = samples.size();
    for (std::size_t begin = 0; begin < size; begin += kChunk) {
        const std::size_t end = std::min(size, begin + kChunk);
        std::uint32_t loud = 0;
        for (std::size_t i = begin; i < end; ++i) {
            const std::uint32_t magnitude = std::bit_cast<std::uint32_t>(data[i]) & 0x7FFFFFFFu;
            loud |= magnitude > knee ? 1u : 0u;
        }
        if (loud == 0) continue;
        for (std::size_t i = begin; i < end; ++i) data[i] = SoftLimit(data[i]);
    }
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

void ConvertToPcm16(std::span<const float> samples, std::int16_t* out) {
    const float* in = samples.data();
    const std::size_t size = samples.size();
    std::size_t i = 0;
#if defined(__SSE2__)
    // Minutes of music pass through here at load. Written out, because the compiler's own
    // vectorisation of the loop below narrows to 16 bits with a long run of shuffles, where
    // one saturating pack does (every value is already within range).
    const __m128 low = _mm_set1_ps(-1.0f);
    const __m128 high = _mm_set1_ps(1.0f);
    const __m128 scale = _mm_set1_ps(32767.0f);
    const __m128 half = _mm_set1_ps(0.5f);
    const __m128 sign = _mm_set1_ps(-0.0f);
    const auto convert = [&](__m128 x) {
        x = _mm_and_ps(x, _mm_cmpeq_ps(x, x));  // NaN becomes 0
        x = _mm_mul_ps(_mm_min_ps(_mm_max_ps(x, low), high), scale);
        x = _mm_add_ps(x, _mm_or_ps(half, _mm_and_ps(x, sign)));  // ±0.5, then truncate
        return _mm_cvttps_epi32(x);
    };
    for (; i + 8 <= size; i += 8) {
        const __m128i first = convert(_mm_loadu_ps(in + i));
        const __m128i second = convert(_mm_loadu_ps(in + i + 4));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_packs_epi32(first, second));
    }
#endif
    for (; i < size; ++i) {
        float x = in[i];
        x = x == x ? x : 0.0f;
        x = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        out[i] = static_cast<std::int16_t>(x + (x >= 0.0f ? 0.5f : -0.5f));
    }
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
