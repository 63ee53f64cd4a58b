#pragma once
// A sound ready to play: 16-bit PCM, mono or stereo, at its own sample rate.
//
/// Contract:
/// - Immutable once made and shared by every source that plays it (std::shared_ptr<const>), so
///   a backend may hand the samples to the mixer without copying them.
/// - Always well formed: 1 or 2 channels, a rate in [kMinSampleRate, kMaxSampleRate], at least
///   one sample frame, samples interleaved (left first) in native byte order.
/// - A pending clip (long music rendered on a worker thread, see AudioClipLibrary) has its shape
///   and length fixed from the start, so everything the game decides from them is the same
///   with or without its samples; only the samples come later. Ready() turns true once, when
///   they have been handed over by Fulfil() on the worker; until then Samples() is empty. The
///   hand-over is published with release/acquire ordering, so a thread that sees Ready() also
///   sees every sample. Every other member may be read from any thread at any time.
#include <atomic>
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
    /// A clip of `frames` frames whose samples Fulfil() hands over later. Null (with `error`
    /// set) as Create() would be for that shape.
    static std::shared_ptr<AudioClip> Pending(std::string name, int sampleRate, int channels, std::size_t frames,
                                              std::string& error);

    /// The resource path it was loaded by ("FireBullet", "music/GameplayMusic").
    const std::string& Name() const { return name_; }
    int SampleRate() const { return sampleRate_; }
    int Channels() const { return channels_; }
    std::size_t Frames() const { return frames_; }
    double LengthSeconds() const { return static_cast<double>(Frames()) / sampleRate_; }
    /// False only for a pending clip whose samples have not arrived yet.
    bool Ready() const { return ready_.load(std::memory_order_acquire); }
    /// Empty while the clip is pending.
    std::span<const std::int16_t> Samples() const {
        return Ready() ? std::span<const std::int16_t>(samples_) : std::span<const std::int16_t>();
    }

    /// Hands a pending clip its samples: exactly Frames() × Channels() of them, once. False (and
    /// the clip stays silent) for any other count, for a second call or for a clip that was not
    /// pending. Safe to call from another thread than the clip's readers.
    bool Fulfil(std::vector<std::int16_t> samples);

private:
    AudioClip(std::string name, int sampleRate, int channels, std::size_t frames, std::vector<std::int16_t> samples,
              bool ready)
        : name_(std::move(name)),
          sampleRate_(sampleRate),
          channels_(channels),
          frames_(frames),
          samples_(std::move(samples)),
          ready_(ready) {}

    std::string name_;
    int sampleRate_;
    int channels_;
    std::size_t frames_;
    std::vector<std::int16_t> samples_;  // written once by Fulfil() before ready_ turns true
    std::atomic<bool> ready_;
    std::atomic<bool> fulfilling_{false};
};

using ClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
