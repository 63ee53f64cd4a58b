#pragma once
// Plays nothing: for tests, --headless runs and machines without a sound device. It keeps the
// levels of the most recent voices so a test can see that a volume change reached the voice.
#include <array>

#include "engine/audio/AudioBackend.h"

namespace engine {

class HeadlessAudioBackend final : public AudioBackend {
public:
    /// Voices remembered for VoiceVolume(); older ones are forgotten (they play nothing anyway).
    static constexpr std::size_t kRememberedVoices = 64;

    const char* Name() const override { return "headless"; }
    bool Silent() const override { return true; }
    VoiceId Play(const ClipPtr& clip, float pitch, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    void SetVolume(VoiceId voice, float volume) override;
    std::optional<float> VoiceVolume(VoiceId voice) const override;
    void SetPaused(bool paused) override { paused_ = paused; }
    bool Paused() const { return paused_; }

private:
    struct Voice {
        VoiceId id = 0;
        float volume = 0;
    };
    Voice* Find(VoiceId voice);

    std::array<Voice, kRememberedVoices> voices_{};
    VoiceId next_ = 1;
    bool paused_ = false;
};

}  // namespace engine
