#pragma once
// A sound ready to play: 16-bit PCM, mono or stereo, at its own sample rate.
//
/// Contract:
/// - Immutable once made and shared by every source that plays it (std::shared_ptr<const>), so
///   a backend may hand the samples to the mixer without copying them.
/// - Always well formed: 1 or 2 channels, a rate in [kMinSampleRate, kMaxSampleRate], at least
///   one sample frame, samples interleaved (left first) in native byte order.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    /// Null (with `error` set) when the shape is not one a clip may have.
    static std::shared_ptr<AudioClip> Create(std::string name, int sampleRate, int channels,
                                             std::vector<std::int16_t> samples, std::string& error);
    /// The same from float samples in [-1, 1] (the synthesiser's output); values beyond are clamped.
    static std::shared_ptr<AudioClip> FromFloat(std::string name, int sampleRate, int channels,
                                                std::span<const float> samples, std::string& error);

    /// The resource path it was loaded by ("FireBullet", "music/GameplayMusic").
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return samples_.size() / static_cast<std::size_t>(channels_); }
    double LengthSeconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    std::span<const std::int16_t> Samples() const { return samples_; }

private:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<std::int16_t> samples)
        : name_(std::move(name)), sampleRate_(sampleRate), channels_(channels), samples_(std::move(samples)) {}

    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<std::int16_t> samples_;
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
