/*
 * Plays one clip at a time for an object and answers from engine time whether it is still
 * sounding. Play() checks that the source is enabled, joins the current AudioSystem if needed,
 * resolves the clip and hands over to AudioSystem::Start(), which fills in the playing state kept
 * here; Stop() goes through End(). The clip is looked up lazily by clipPath_ and kept until that
 * path changes or the system lets go.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace engine {

const Register<AudioSource> AudioSource::kRegister = Register<AudioSource>("AudioSource")
                                                         .Field("clip", &AudioSource::clipPath_, NameKind::Sound)
                                                         .Field("volume", &AudioSource::volume_)
                                                         .Field("loop", &AudioSource::loop_)
                                                         .Field("playOnAwake", &AudioSource::playOnAwake_)
                                                         .Field("pitch", &AudioSource::pitch_);

namespace {
float ClampVolume(float v) { return std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f; }
// The lower bound keeps pitch above zero, as lengths are divided by it; NaN and infinity become 1.
float ClampPitch(float p) {
    return std::isfinite(p) ? std::clamp(p, AudioSource::kMinPitch, AudioSource::kMaxPitch) : 1.0f;
}
}  // namespace

AudioSource::~AudioSource() {
    // Reached with a system only when the engine is torn down without OnDestroy.
    if (system_) system_->Remove(*this);
}

AudioSystem* AudioSource::System() {
    if (!system_)
        if (AudioSystem* current = AudioSystem::Current()) current->Add(*this);
    return system_;
}

void AudioSource::Forget() {
    system_ = nullptr;
    voice_ = 0;
    playing_ = false;
    resolved_ = false;  // a later system loads the clip from its own library
    clip_.reset();
}

void AudioSource::Resolve() const {
    if (!system_) {
        // Joining a system is bookkeeping, not a change a caller of a const query could see;
        // joining loads the clip.
        if (AudioSystem* current = AudioSystem::Current()) current->Add(const_cast<AudioSource&>(*this));
        return;
    }
    // A failed load counts as resolved too, so a null clip is not looked up again until the path
    // changes.
    if (resolved_ && resolvedPath_ == clipPath_) return;
    resolved_ = true;
    resolvedPath_ = clipPath_;
    clip_ = clipPath_.empty() ? nullptr : system_->Clips().Load(clipPath_);
    if (clip_) system_->Backend().Prepare(clip_, pitch_);
}

const ClipPtr& AudioSource::Clip() const {
    Resolve();
    return clip_;
}

void AudioSource::SetClip(std::string_view resourcePath) {
    // Must come before the clip changes: the stop event takes its name from clip_.
    Stop();
    clipPath_ = resourcePath;
    resolved_ = false;
    Resolve();
}

void AudioSource::SetClip(ClipPtr clip) {
    Stop();
    clipPath_ = clip ? clip->Name() : std::string();
    resolvedPath_ = clipPath_;
    // Marked as resolved under its own name, or Resolve() would replace the clip with whatever the
    // library has there.
    resolved_ = true;
    clip_ = std::move(clip);
    if (AudioSystem* system = System(); system && clip_) system->Backend().Prepare(clip_, pitch_);
}

void AudioSource::SetVolume(float volume) {
    volume_ = ClampVolume(volume);
    if (playing_ && system_) system_->ApplyVolume(*this);
}

void AudioSource::SetPitch(float pitch) { pitch_ = ClampPitch(pitch); }

const std::string& AudioSource::RecordName() const {
    if (recordName_.empty()) recordName_ = gameObject().Path();
    return recordName_;
}

void AudioSource::Play() {
    if (!IsActiveAndEnabled()) {
        if (!reportedDisabled_) {
            reportedDisabled_ = true;
            Log("Audio: '", gameObject().Path(), "' is disabled or inactive; it does not play");
        }
        return;
    }
    AudioSystem* system = System();
    if (!system) {
        AudioSystem::ReportMissing(*this);
        return;
    }
    if (!Clip()) return;
    system->Start(*this);
}

void AudioSource::Stop() {
    if (!playing_ || !system_) return;
    // playing_ stays true after a clip runs out, so IsPlaying() decides whether this stop is
    // recorded; the voice is released in both cases.
    system_->End(*this, IsPlaying());
}

bool AudioSource::IsPlaying() const {
    if (!playing_ || !system_) return false;
    // A 2 s clip at pitch 2 has duration_ 1: started at 10, it is over by 11. The epsilon absorbs
    // a clock that falls just short through rounding.
    return voiceLoops_ || system_->Elapsed(startedAt_) + kTimeEpsilon < duration_;
}

double AudioSource::Duration() const {
    const ClipPtr& clip = Clip();
    // Uses the pitch as it is now, whereas a sound under way keeps the duration_ fixed when it
    // started.
    return clip ? clip->LengthSeconds() / pitch_ : 0.0;
}

void AudioSource::Awake() {
    // Content writes the fields unchecked; hold them to their ranges from the start.
    volume_ = ClampVolume(volume_);
    pitch_ = ClampPitch(pitch_);
    appliedVolume_ = volume_;
    if (System())
        Resolve();
    else if (!clipPath_.empty())
        AudioSystem::ReportMissing(*this);
}

void AudioSource::OnEnable() {
    // Taken afresh before Play(), so the event carries the object's present path.
    recordName_ = gameObject().Path();
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() {
    // Stop() goes first because Remove() clears the playing state without recording a stop.
    Stop();
    if (system_) system_->Remove(*this);
}

}  // namespace engine
