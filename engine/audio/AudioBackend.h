#pragma once
// What the audio system asks of a playback device: start, stop and re-level voices. A voice is
// one clip playing once or looping; the backend mixes as many as it has channels for.
//
/// Contract:
/// - Every call comes from the game thread and returns at once; mixing happens elsewhere.
/// - Play() does no conversion work when Prepare() was called for the same clip and pitch (the
///   audio system prepares at load), so starting a sound costs no allocation of sample data.
/// - A VoiceId names one play; a stale id (the voice ended or was cut for another) is ignored
///   by Stop() and SetVolume(), so callers need not know whether the sound is still heard.
/// - Volumes are 0..1, pitches > 0 (1 = as recorded; a pitch also changes the length).
/// - A clip may still be pending (AudioClip::Ready() false: long music rendering in the
///   background). Play() then returns a voice as usual; a backend that needs the samples starts
///   it in the first Update() after they arrive, late on the device only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

/// 0 means "no voice".
using VoiceId = std::uint64_t;

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// "sdl_mixer" or "headless", for the log and diagnostics.
    virtual const char* Name() const = 0;
    /// True when nothing can be heard (no device).
    virtual bool Silent() const = 0;

    virtual void Prepare(const ClipPtr& /*clip*/, float /*pitch*/) {}
    /// 0 when the voice could not start (the reason is logged once by the backend).
    virtual VoiceId Play(const ClipPtr& clip, float pitch, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    /// The level a voice plays at now, or nullopt for an unknown or stopped one. (A voice that
    /// ended by itself may still read as live: the audio system keeps time, not the backend.)
    virtual std::optional<float> VoiceVolume(VoiceId voice) const = 0;
    /// Holds (or lets go of) every voice where it is, for the app being suspended.
    virtual void SetPaused(bool paused) = 0;
    /// Called once a frame by the audio system: starts voices held back for their samples.
    /// Returns at once when there are none, and allocates nothing.
    virtual void Update() {}

    /// Turns a compressed file into a clip, when the backend can; null with `error` set else.
    virtual std::shared_ptr<AudioClip> Decode(std::span<const std::uint8_t> /*fileBytes*/, std::string /*name*/,
                                              std::string& error) {
        error = "compressed sounds need a sound device to decode; the clip is left out";
        return nullptr;
    }
};

}  // namespace engine
