// Sound and music definitions: any file in content/sounds/ gives a clip or one clear refusal,
// never a crash, a throw or a clip whose samples do not fill its length.
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/audio/AudioClipLibrary.h"
#include "engine/audio/synth/MusicDefinition.h"
#include "engine/audio/synth/SoundDefinition.h"
#include "engine/audio/synth/Voice.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Low, so a definition is made in milliseconds; the synthesiser works at any rate.
constexpr int kSampleRate = 8000;
// Longer pieces are sound too, but making them would slow the search to a crawl; their parse is
// still fuzzed.
constexpr double kLongestMade = 4.0;

bool WorthMaking(std::string_view text) {
    if (text.find("\"patterns\"") != std::string_view::npos) {
        auto music = engine::synth::ParseMusicDefinition(text);
        return !music || music.Value().LengthSeconds() <= kLongestMade;
    }
    auto sound = engine::synth::ParseSoundDefinition(text);
    if (!sound) return true;
    const auto clamped = engine::synth::ClampSoundDefinition(sound.Value());
    return engine::synth::detail::VoiceLength(clamped, kSampleRate) <= kLongestMade * kSampleRate;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    if (!WorthMaking(text)) return 0;
    const auto& root = fuzz::OverlayContent({"sounds"});
    fuzz::WriteFile(root / "sounds" / "Fuzz.json", text);

    engine::AudioClipLibrary library(root, kSampleRate);
    library.SetBackgroundSeconds(std::numeric_limits<double>::infinity());
    std::string error;
    const engine::ClipPtr clip = library.Load("Fuzz", error);
    if (!clip) {
        if (error.empty()) fuzz::Broken("a refused definition without a reason");
        return 0;
    }
    if (!clip->Ready()) fuzz::Broken("a clip made in Load() is not ready");
    if (clip->Samples().size() != clip->Frames() * static_cast<std::size_t>(clip->Channels()))
        fuzz::Broken("a clip's samples do not fill its length");
    return 0;
}
