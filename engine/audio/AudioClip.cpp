/*
 * Makes audio clips and refuses shapes they may not have. Create and Pending both pass ShapeError
 * before constructing anything, and FromFloat converts its samples and goes through Create. A
 * pending clip starts with its length fixed but no samples; Fulfil moves them in later, with two
 * atomic flags to admit one hand-over and publish it.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/synth/Pcm.h"
#include "engine/audio/synth/Synthesizer.h"

namespace engine {

namespace {
// Why a clip of this shape cannot be made, or empty when it can.
std::string ShapeError(int sampleRate, int channels, std::size_t sampleCount) {
    // Checked first, so the division further down is by 1 or 2 and never by zero.
    if (channels != 1 && channels != 2) {
        return "a clip has 1 or 2 channels (got " + std::to_string(channels) + ")";
    }
    if (sampleRate < synth::kMinSampleRate || sampleRate > synth::kMaxSampleRate) {
        return "sample rate " + std::to_string(sampleRate) + " Hz is outside " + std::to_string(synth::kMinSampleRate) +
               "-" + std::to_string(synth::kMaxSampleRate) + " Hz";
    }
    // An empty clip would make a looping voice spin in the mixer without ever producing sound.
    if (sampleCount < static_cast<std::size_t>(channels)) return "the clip has no samples";
    // Five samples in stereo would leave half a frame at the end.
    if (sampleCount % static_cast<std::size_t>(channels) != 0) {
        return "the sample count is not a whole number of frames";
    }
    return {};
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int sampleRate, int channels,
                                             std::vector<std::int16_t> samples, std::string& error) {
    error = ShapeError(sampleRate, channels, samples.size());
    if (!error.empty()) return nullptr;
    const std::size_t frames = samples.size() / static_cast<std::size_t>(channels);
    // The constructor is private, which rules out std::make_shared here.
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), sampleRate, channels, frames, std::move(samples), true));
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int sampleRate, int channels, std::size_t frames,
                                              std::string& error) {
    // Clamping keeps a negative channel count from turning into a huge unsigned one; ShapeError
    // then reports the original number.
    error = ShapeError(sampleRate, channels, frames * static_cast<std::size_t>(std::max(channels, 0)));
    if (!error.empty()) return nullptr;
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), sampleRate, channels, frames, {}, false));
}

bool AudioClip::Fulfil(std::vector<std::int16_t> samples) {
    if (Ready() || samples.size() != frames_ * static_cast<std::size_t>(channels_)) return false;
    // Two threads can both pass the test above, but exchange returns false to just one of them, so
    // only that one writes `samples_`.
    if (fulfilling_.exchange(true)) return false;  // a second hand-over, racing the first
    samples_ = std::move(samples);
    // Must come after the move: the release store is what makes the samples visible to a thread
    // that sees Ready().
    ready_.store(true, std::memory_order_release);
    return true;
}

std::shared_ptr<AudioClip> AudioClip::FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples, std::string& error) {
    std::vector<std::int16_t> pcm(samples.size());
    synth::ConvertToPcm16(samples, pcm.data());
    return Create(std::move(name), sampleRate, channels, std::move(pcm), error);
}

}  // namespace engine
