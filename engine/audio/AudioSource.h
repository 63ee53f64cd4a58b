#pragma once
// A sound source on an object: a clip with its volume, looping and pitch, set in content, that
// game code plays and stops. Registered as "AudioSource" with the content fields
// clip (resource path), volume (0..1, default 1), loop (false), playOnAwake (false), pitch (1).
//
/// Contract:
/// - One voice at a time: Play() starts the clip from the beginning, cutting one still playing.
/// - IsPlaying() is true from Play() until Stop(), until the source is disabled or destroyed, or
///   until the clip's length (divided by the pitch) of unscaled engine time has passed; a looping
///   clip plays until stopped. Unscaled, so a pause (time scale 0) does not stop the music. The
///   answer depends only on the frames run, never on the device, so runs replay exactly.
/// - Volume is clamped to 0..1 and reaches a playing voice at once through SetVolume(); a value
///   written straight into the field (an animation curve) reaches it by the end of the frame.
///   Pitch (clamped to kMinPitch..kMaxPitch) and loop apply from the next Play().
/// - playOnAwake plays whenever the source becomes enabled and active (scene start, activation).
/// - A disabled or inactive source does not play (logged once per source); disabling or
///   destroying a source stops its sound.
/// - A source without a clip (none named, or one that failed to load, which the clip library
///   logged) does nothing.
/// - The audio record gets every Play() that starts a sound and every Stop() (or disable) that
///   ends one still playing, named by the object's path and the clip's resource path.
#include <string>
#include <string_view>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSystem;
template <typename T>
class Register;

class AudioSource final : public Component {
public:
    static constexpr float kMinPitch = 0.25f;
    static constexpr float kMaxPitch = 4.0f;

    AudioSource() = default;
    ~AudioSource() override;

    /// The resource path of the clip ("FireBullet"), as content named it.
    const std::string& ClipPath() const { return clipPath_; }
    /// The loaded clip, or null when there is none.
    const ClipPtr& Clip() const;
    bool HasClip() const { return Clip() != nullptr; }
    /// Loads the clip at `resourcePath` (through the running audio system's library). A sound
    /// still playing stops.
    void SetClip(std::string_view resourcePath);
    /// Uses a clip made by code; its name becomes the clip path. A sound still playing stops.
    void SetClip(ClipPtr clip);

    float Volume() const { return volume_; }
    void SetVolume(float volume);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float Pitch() const { return pitch_; }
    void SetPitch(float pitch);
    bool PlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }

    void Play();
    void Stop();
    bool IsPlaying() const;
    /// Seconds one pass of the clip lasts at this pitch (0 without a clip).
    double Duration() const;

    /// How the record names this source: its object's path, taken when it was last enabled.
    const std::string& RecordName() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class AudioSystem;
    static const Register<AudioSource> kRegister;

    AudioSystem* System();
    void Resolve() const;
    void Forget();  // the system is going away

    // content fields
    std::string clipPath_;
    float volume_ = 1.0f;
    bool loop_ = false;
    bool playOnAwake_ = false;
    float pitch_ = 1.0f;

    AudioSystem* system_ = nullptr;
    mutable ClipPtr clip_;
    mutable std::string resolvedPath_;
    mutable bool resolved_ = false;
    mutable std::string recordName_;

    // the sound now playing (kept even when the device could not start a voice, so that the
    // game sees the same answers with or without a device)
    bool playing_ = false;
    VoiceId voice_ = 0;
    bool voiceLoops_ = false;
    double startedAt_ = 0;
    double duration_ = 0;
    float appliedVolume_ = 1.0f;
    bool reportedDisabled_ = false;
};

}  // namespace engine
