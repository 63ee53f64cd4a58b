#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {

namespace {

// A voice id carries its channel in the low bits, so finding a voice needs no table. A voice
// that had to wait for its samples carries kWaitingSlot instead: its channel is only known
// once it starts.
constexpr VoiceId kChannelSlots = 64;
constexpr VoiceId kWaitingSlot = kChannelSlots - 1;
static_assert(SdlMixerBackend::kChannels < static_cast<int>(kWaitingSlot));

// SDL_mixer would hand a second opener the same device and channels; two owners would cut each
// other's sounds.
bool gDeviceOpen = false;

int MixerLevel(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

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
    auto backend = std::unique_ptr<SdlMixerBackend>(new SdlMixerBackend(PcmLayout{format, channels, rate}));
    backend->waiting_.reserve(8);  // Play() and Update() then allocate nothing for waiting voices
    return backend;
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
    if (!clip->Ready()) return nullptr;  // not a failure: asked again once the samples are in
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
    if (clip && clip->Ready()) ChunkFor(clip, pitch);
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
    if (!clip->Ready()) {
        const VoiceId id = nextSerial_++ * kChannelSlots + kWaitingSlot;
        waiting_.push_back(Waiting{id, clip, pitch, volume, loop});
        return id;
    }
    Chunk* c = ChunkFor(clip, pitch);
    if (!c) return 0;
    return Start(0, *c, volume, loop);
}

// Puts the chunk on a channel and returns its voice: `waiting` when one was handed out already,
// else a new id carrying the channel. 0 when no channel takes it.
VoiceId SdlMixerBackend::Start(VoiceId waiting, Chunk& chunk, float volume, bool loop) {
    const int ch = PickChannel();
    if (ch < 0) {
        ReportOnce("every channel holds a looping sound; a sound was left out");
        return 0;
    }
    // The level is set while the channel is idle, so no buffer is mixed at the old one.
    Mix_Volume(ch, MixerLevel(volume));
    if (Mix_PlayChannel(ch, chunk.chunk, loop ? -1 : 0) < 0) {
        ReportOnce(std::string("a sound cannot be played: ") + Mix_GetError());
        return 0;
    }
    const VoiceId id = waiting != 0 ? waiting : nextSerial_++ * kChannelSlots + static_cast<VoiceId>(ch);
    channels_[ch] = Channel{id, loop};
    return id;
}

void SdlMixerBackend::Update() {
    if (waiting_.empty() || paused_) return;
    for (std::size_t i = 0; i < waiting_.size();) {
        Waiting& w = waiting_[i];
        if (!w.clip->Ready()) {
            ++i;
            continue;
        }
        if (Chunk* c = ChunkFor(w.clip, w.pitch)) Start(w.voice, *c, w.volume, w.loop);
        waiting_.erase(waiting_.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

SdlMixerBackend::Waiting* SdlMixerBackend::WaitingVoice(VoiceId voice) {
    for (Waiting& w : waiting_)
        if (w.voice == voice) return &w;
    return nullptr;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    if (voice == 0) return -1;
    const VoiceId slot = voice % kChannelSlots;
    if (slot == kWaitingSlot) {  // started late: found by its id
        for (int ch = 0; ch < kChannels; ++ch)
            if (channels_[ch].voice == voice) return ch;
        return -1;
    }
    const int ch = static_cast<int>(slot);
    return ch < kChannels && channels_[ch].voice == voice ? ch : -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    if (Waiting* w = WaitingVoice(voice)) {
        waiting_.erase(waiting_.begin() + (w - waiting_.data()));
        return;
    }
    const int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[ch] = Channel{};
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    if (Waiting* w = WaitingVoice(voice)) {
        w->volume = volume;
        return;
    }
    const int ch = ChannelOf(voice);
    if (ch >= 0) Mix_Volume(ch, MixerLevel(volume));
}

std::optional<float> SdlMixerBackend::VoiceVolume(VoiceId voice) const {
    for (const Waiting& w : waiting_)
        if (w.voice == voice) return std::clamp(w.volume, 0.0f, 1.0f);
    const int ch = ChannelOf(voice);
    if (ch < 0) return std::nullopt;
    return static_cast<float>(Mix_Volume(ch, -1)) / MIX_MAX_VOLUME;
}

void SdlMixerBackend::SetPaused(bool paused) {
    paused_ = paused;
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
