#pragma once
// Conversion of raw PCM between sample formats, channel counts and rates (SDL's resampler), and
// the WAV reader. Used when a recorded file is loaded and when a clip is readied for a device
// whose format differs from the clip's. Pure computation: no sound device is needed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

struct PcmLayout {
    std::uint16_t sdlFormat = 0;  ///< an SDL_AudioFormat (AUDIO_S16SYS, AUDIO_F32SYS ...)
    int channels = 0;
    int rate = 0;

    /// The layout every clip has: native 16-bit samples.
    static PcmLayout S16(int channels, int rate);
    bool operator==(const PcmLayout&) const = default;
};

/// `bytes` in layout `from`, converted to `to`. Nullopt with `error` set when SDL cannot convert
/// between them.
std::optional<std::vector<std::uint8_t>> ConvertPcm(std::span<const std::uint8_t> bytes, PcmLayout from, PcmLayout to,
                                                    std::string& error);

/// A clip from the bytes of a WAV file, kept at the file's rate; more than two channels are mixed
/// down to stereo. Null with `error` set (the reader's own reason) when the file is not a WAV
/// that SDL reads.
std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> fileBytes, std::string name, std::string& error);

}  // namespace engine
