#pragma once
// Shared by the audio tests: the fixture content root, a scratch folder, a WAV writer and a
// backend double that writes down every call it gets.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace testing_audio {

std::filesystem::path FixtureRoot();

/// A fresh empty folder under the system's temp folder, removed with the object.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// The bytes of a 16-bit PCM WAV file holding `samples` (interleaved).
std::vector<std::uint8_t> WavBytes(int sampleRate, int channels, const std::vector<std::int16_t>& samples);
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes);

/// A backend that plays nothing and logs each call as text: "play Beep 1 0.5 loop",
/// "stop 1", "volume 1 0.25".
class SpyBackend final : public engine::AudioBackend {
public:
    std::vector<std::string> calls;

    const char* Name() const override { return "spy"; }
    bool Silent() const override { return true; }
    engine::VoiceId Play(const engine::ClipPtr& clip, float pitch, float volume, bool loop) override;
    void Stop(engine::VoiceId voice) override;
    void SetVolume(engine::VoiceId voice, float volume) override;
    std::optional<float> VoiceVolume(engine::VoiceId) const override { return std::nullopt; }
    void SetPaused(bool paused) override;

private:
    engine::VoiceId next_ = 1;
};

}  // namespace testing_audio
