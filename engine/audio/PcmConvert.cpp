/*
 * Converts raw PCM between layouts through an SDL audio stream and turns WAV bytes into clips.
 * DecodeWav lets SDL parse the file, runs the samples through ConvertPcm to get native 16-bit mono
 * or stereo, and passes them to AudioClip::Create. A failed conversion gives an empty result with
 * the reason in error.
 */
#include "engine/audio/PcmConvert.h"

#include <SDL.h>

#include <cstring>

#include "engine/audio/AudioClip.h"

namespace engine {

PcmLayout PcmLayout::S16(int channels, int rate) { return PcmLayout{AUDIO_S16SYS, channels, rate}; }

std::optional<std::vector<std::uint8_t>> ConvertPcm(std::span<const std::uint8_t> bytes, PcmLayout from, PcmLayout to,
                                                    std::string& error) {
    if (from == to) return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
    SDL_AudioStream* stream = SDL_NewAudioStream(from.sdlFormat, static_cast<Uint8>(from.channels), from.rate,
                                                 to.sdlFormat, static_cast<Uint8>(to.channels), to.rate);
    if (!stream) {
        error = std::string("cannot convert the samples: ") + SDL_GetError();
        return std::nullopt;
    }
    std::vector<std::uint8_t> out;
    // The flush releases samples the resampler holds back while expecting more input; without it
    // the end of the sound would be missing.
    bool ok = SDL_AudioStreamPut(stream, bytes.data(), static_cast<int>(bytes.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    if (ok) {
        out.resize(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream)));
        const int got = SDL_AudioStreamGet(stream, out.data(), static_cast<int>(out.size()));
        ok = got >= 0;
        if (ok) out.resize(static_cast<std::size_t>(got));
    }
    if (!ok) error = std::string("cannot convert the samples: ") + SDL_GetError();
    SDL_FreeAudioStream(stream);
    if (!ok) return std::nullopt;
    return out;
}

std::shared_ptr<AudioClip> DecodeWav(std::span<const std::uint8_t> fileBytes, std::string name, std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    SDL_AudioSpec wavFormat{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close rw itself, also when loading fails.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        error = std::string("not a readable WAV file: ") + SDL_GetError();
        return nullptr;
    }
    // Mono stays mono, while a six-channel file becomes stereo.
    const int channels = wavFormat.channels >= 2 ? 2 : 1;
    const PcmLayout from{wavFormat.format, wavFormat.channels, wavFormat.freq};
    auto converted = ConvertPcm({buffer, length}, from, PcmLayout::S16(channels, wavFormat.freq), error);
    // ConvertPcm returns its own copy even when the layouts match, so SDL's buffer can go before
    // the result is checked.
    SDL_FreeWAV(buffer);
    if (!converted) return nullptr;
    // Eight converted bytes make four samples, which is two stereo frames.
    std::vector<std::int16_t> samples(converted->size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted->data(), samples.size() * sizeof(std::int16_t));
    return AudioClip::Create(std::move(name), wavFormat.freq, channels, std::move(samples), error);
}

}  // namespace engine
