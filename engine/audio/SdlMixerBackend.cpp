#include "engine/audio/SdlMixerBackend.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A voice id carries its channel in the low bits, so finding a voice needs no table.
constexpr VoiceId kChannelSlots = 64;
static_assert(SdlMixerBackend::kChannels <= static_cast<int>(kChannelSlots));

// SDL_mixer would hand a second opener the same device and channels; two owners would cut each
// other's sounds.
bool gDeviceOpen = false;

int MixerLevel(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open(std::string& error) {
    if (gDeviceOpen) {
        error = "the sound device is already used by another audio system";
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // Only .ogg files need a decoder library; our own clips and WAVs play without one.
    Mix_Init(MIX_INIT_OGG);
    // No format changes allowed: SDL converts for the hardware, so every chunk is made for one
    // known format.
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) < 0) {
        error = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    int rate = 0;
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&rate, &format, &channels);
    Mix_AllocateChannels(kChannels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log("Audio: SDL_mixer on the '", driver ? driver : "?", "' driver, ", rate, " Hz, ", channels, " channels");
    gDeviceOpen = true;
    return std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(PcmLayout{format, channels, rate}));
}

SdlMixerBackend::~SdlMixerBackend() {
    Mix_HaltChannel(-1);
    for (auto& [key, c] : chunks_) Mix_FreeChunk(c.chunk);
    chunks_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    gDeviceOpen = false;
}

void SdlMixerBackend::ReportOnce(const std::string& what) {
    if (std::find(reported_.begin(), reported_.end(), what) != reported_.end()) return;
    reported_.push_back(what);
    Log("Audio: ", what);
}

SdlMixerBackend::Chunk* SdlMixerBackend::ChunkFor(const ClipPtr& clip, float pitch) {
    const ChunkKey key{clip.get(), pitch};
    if (auto it = chunks_.find(key); it != chunks_.end()) return it->second.chunk ? &it->second : nullptr;
    Chunk& made = chunks_[key];  // a failure is kept too, so it is reported and tried once
    made.clip = clip;
    // Played faster, the clip's samples stand for a higher rate: resampling to the device's rate
    // then raises the pitch and shortens the sound together, as a tape played fast does.
    const int sourceRate = static_cast<int>(std::lround(clip->SampleRate() * static_cast<double>(pitch)));
    const PcmLayout from = PcmLayout::S16(clip->Channels(), sourceRate);
    const auto samples = clip->Samples();
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(samples.data()),
                                              samples.size_bytes());
    Uint8* mem = nullptr;
    Uint32 length = 0;
    if (from == device_) {
        mem = const_cast<Uint8*>(bytes.data());  // the mixer only reads chunk samples
        length = static_cast<Uint32>(bytes.size());
    } else {
        std::string error;
        auto converted = ConvertPcm(bytes, from, device_, error);
        if (!converted || converted->empty()) {
            ReportOnce("clip '" + clip->Name() + "' cannot be readied for the device: " + error);
            return nullptr;
        }
        made.data = std::move(*converted);
        mem = made.data.data();
        length = static_cast<Uint32>(made.data.size());
    }
    made.chunk = Mix_QuickLoad_RAW(mem, length);
    if (!made.chunk) {
        ReportOnce("clip '" + clip->Name() + "' cannot be readied for the device: " + Mix_GetError());
        return nullptr;
    }
    return &made;
}

void SdlMixerBackend::Prepare(const ClipPtr& clip, float pitch) {
    if (clip) ChunkFor(clip, pitch);
}

int SdlMixerBackend::PickChannel() {
    for (int ch = 0; ch < kChannels; ++ch)
        if (!Mix_Playing(ch)) return ch;
    int oldest = -1;
    for (int ch = 0; ch < kChannels; ++ch)
        if (!channels_[ch].loop && (oldest < 0 || channels_[ch].voice < channels_[oldest].voice)) oldest = ch;
    if (oldest >= 0) Mix_HaltChannel(oldest);
    return oldest;
}

VoiceId SdlMixerBackend::Play(const ClipPtr& clip, float pitch, float volume, bool loop) {
    if (!clip) return 0;
    Chunk* c = ChunkFor(clip, pitch);
    if (!c) return 0;
    const int ch = PickChannel();
    if (ch < 0) {
        ReportOnce("every channel holds a looping sound; a sound was left out");
        return 0;
    }
    // The level is set while the channel is idle, so no buffer is mixed at the old one.
    Mix_Volume(ch, MixerLevel(volume));
    if (Mix_PlayChannel(ch, c->chunk, loop ? -1 : 0) < 0) {
        ReportOnce(std::string("a sound cannot be played: ") + Mix_GetError());
        return 0;
    }
    const VoiceId id = nextSerial_++ * kChannelSlots + static_cast<VoiceId>(ch);
    channels_[ch] = Channel{id, loop};
    return id;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const int ch = static_cast<int>(voice % kChannelSlots);
    return ch < kChannels && channels_[ch].voice == voice ? ch : -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = Channel{};
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixerLevel(volume));
}

std::optional<float> SdlMixerBackend::VoiceVolume(VoiceId voice) const {
    const int ch = ChannelOf(voice);
    if (ch < 0) return std::nullopt;
    return static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
}

void SdlMixerBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlMixerBackend::ChannelsPlaying() const { return Mix_Playing(-1); }

std::shared_ptr<AudioClip> SdlMixerBackend::Decode(std::span<const std::uint8_t> fileBytes, std::string name,
                                                   std::string& error) {
    SDL_RWops* rw = SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size()));
    // Closed here: the mixer leaks the stream on some of its failure paths when asked to close it.
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 0) : nullptr;
    if (rw) SDL_RWclose(rw);
    if (!chunk) {
        error = std::string("cannot be decoded: ") + Mix_GetError();
        return nullptr;
    }
    // The mixer decodes into the device's format; clips hold 16-bit mono or stereo.
    const int channels = std::min(device_.channels, 2);
    auto converted = ConvertPcm({chunk->abuf, chunk->alen}, device_, PcmLayout::S16(channels, device_.rate), error);
    Mix_FreeChunk(chunk);
    if (!converted) return nullptr;
    std::vector<std::int16_t> samples(converted->size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), converted->data(), samples.size() * sizeof(std::int16_t));
    return AudioClip::Create(std::move(name), device_.rate, channels, std::move(samples), error);
}

}  // namespace engine
