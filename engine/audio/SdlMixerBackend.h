#pragma once
// Plays through SDL2_mixer: 44.1 kHz, 16-bit stereo, one mixer channel per voice. Music is a
// long clip like any other, so effects and music share the channels (kChannels leaves room for
// ~32 effects on top of the music and the looping sounds).
//
/// Contract:
/// - Open() initialises SDL's audio and the mixer and returns null, with the reason, when no
///   device can be opened; the audio system then goes on silent.
/// - Clips are turned into mixer chunks once per clip and pitch (Prepare, or the first Play) and
///   kept until the backend closes. A clip already in the device's format is played from its
///   own samples without a copy; the backend holds the clip for as long as the chunk lives.
/// - When every channel is busy, the oldest voice that does not loop is cut for the new one.
/// - A clip still pending (music rendering in the background) gets its voice id at once; the
///   voice waits, keeping its volume, and starts from the beginning in the first Update() after
///   the samples arrive (not while paused). Stopping it before then means it never sounds.
/// - SDL_AUDIODRIVER picks the driver as usual: "dummy" mixes into nothing, "disk" writes the
///   mix to the file named by SDL_DISKAUDIOFILE (raw samples in the device format).
/// - One open backend per process (SDL_mixer has one device).
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/PcmConvert.h"

struct Mix_Chunk;

namespace engine {

class SdlMixerBackend final : public AudioBackend {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 40;
    /// Sample frames per mixing buffer: ~23 ms of latency at 44.1 kHz.
    static constexpr int kBufferFrames = 1024;

    static std::unique_ptr<SdlMixerBackend> Open(std::string& error);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    const char* Name() const override { return "sdl_mixer"; }
    bool Silent() const override { return false; }
    void Prepare(const ClipPtr& clip, float pitch) override;
    VoiceId Play(const ClipPtr& clip, float pitch, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    std::optional<float> VoiceVolume(VoiceId voice) const override;
    void SetPaused(bool paused) override;
    void Update() override;
    std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> fileBytes, std::string name,
                                      std::string& error) override;

    /// The format the device mixes in.
    const PcmLayout& DeviceLayout() const { return device_; }
    /// Mixer channels sounding now (for diagnostics and tests).
    int ChannelsPlaying() const;
    /// Voices waiting for their clip's samples.
    std::size_t VoicesWaiting() const { return waiting_.size(); }
    std::size_t ChunksMade() const { return chunks_.size(); }

private:
    struct Chunk {
        ClipPtr clip;                    // keeps the samples alive when the chunk uses them
        std::vector<std::uint8_t> data;  // converted samples, when the clip's own did not fit
        Mix_Chunk* chunk = nullptr;
    };
    struct Channel {
        VoiceId voice = 0;
        bool loop = false;
    };
    struct Waiting {
        VoiceId voice = 0;
        ClipPtr clip;
        float pitch = 1.0f;
        float volume = 1.0f;
        bool loop = false;
    };
    using ChunkKey = std::pair<const AudioClip*, float>;

    explicit SdlMixerBackend(PcmLayout device) : device_(device) {}
    Chunk* ChunkFor(const ClipPtr& clip, float pitch);
    int PickChannel();
    int ChannelOf(VoiceId voice) const;
    Waiting* WaitingVoice(VoiceId voice);
    VoiceId Start(VoiceId waiting, Chunk& chunk, float volume, bool loop);
    void ReportOnce(const std::string& what);

    PcmLayout device_;
    std::map<ChunkKey, Chunk> chunks_;
    std::array<Channel, kChannels> channels_{};
    std::vector<Waiting> waiting_;
    bool paused_ = false;
    VoiceId nextSerial_ = 1;
    std::vector<std::string> reported_;
};

}  // namespace engine
