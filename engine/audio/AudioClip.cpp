#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/synth/Synthesizer.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                             std::vector<std::int16_t> samples, std::string& error) {
    if (channels != 1 && channels != 2) {
        error = "a clip has 1 or 2 channels (got " + std::to_string(channels) + ")";
        return nullptr;
    }
    if (sampleRate < synth::kMinSampleRate || sampleRate > synth::kMaxSampleRate) {
        error = "sample rate " + std::to_string(sampleRate) + " Hz is outside " +
                std::to_string(synth::kMinSampleRate) + "-" + std::to_string(synth::kMaxSampleRate) + " Hz";
        return nullptr;
    }
    // An empty clip would make a looping voice spin in the mixer without ever producing sound.
    if (samples.size() < static_cast<std::size_t>(channels)) {
        error = "the clip has no samples";
        return nullptr;
    }
    if (samples.size() % static_cast<std::size_t>(channels) != 0) {
        error = "the sample count is not a whole number of frames";
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples, std::string& error) {
    // Minutes of music pass through here at load. The loop is written so the compiler can
    // vectorise it (no call per sample), which makes it several times faster than
    // synth::ToInt16; it rounds halves away from zero instead of to even, a difference of one
    // step on exact halves only.
    std::vector<std::int16_t> pcm(samples.size());
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float x = samples[i];
        x = x == x ? x : 0.0f;  // NaN becomes silence
        x = std::clamp(x, -1.0f, 1.0f) * 32767.0f;
        pcm[i] = static_cast<std::int16_t>(x + (x >= 0.0f ? 0.5f : -0.5f));
    }
    return Create(std::move(name), sampleRate, channels, std::move(pcm), error);
}

}  // namespace engine
