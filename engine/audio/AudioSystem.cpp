/*
 * Connects sources to a playback backend and keeps the timing and record that game code sees.
 * Sources join through Add(), by adoption in Attach() or on first use via Current(), and leave
 * through Remove() or the destructor. Start() and End() drive the backend's voice and write the
 * record, while Render() passes on volume changes once a frame. Whether a sound is still playing
 * follows from the engine clock and the pause state, not from the backend.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/audio/HeadlessAudioBackend.h"
#include "engine/audio/SdlMixerBackend.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
AudioSystem* gCurrent = nullptr;
bool gMissingReported = false;

std::unique_ptr<AudioBackend> OpenBackend(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (auto device = SdlMixerBackend::Open(error)) return device;
        Log("Audio: no sound device (", error, "): the game goes on silent");
    }
    return std::make_unique<HeadlessAudioBackend>();
}
}  // namespace

AudioSystem::AudioSystem(Engine& engine, std::filesystem::path contentRoot, AudioOutput output)
    : AudioSystem(engine, std::move(contentRoot), OpenBackend(output)) {
    // Nothing is heard: the clips need their lengths, not their samples.
    if (backend_->Silent()) clips_.SetPrepareSamples(false);
}

AudioSystem::AudioSystem(Engine& engine, std::filesystem::path contentRoot, std::unique_ptr<AudioBackend> backend)
    : engine_(&engine),
      previous_(gCurrent),
      backend_(backend ? std::move(backend) : std::make_unique<HeadlessAudioBackend>()),
      clips_(std::move(contentRoot)) {
    gCurrent = this;
    gMissingReported = false;
    // Set before Attach(), which loads the clips of live sources: without a decoder a compressed
    // one would fail, and the library would cache that failure. The captured backend_ is declared
    // before clips_ and so outlives it.
    clips_.SetDecoder([this](std::span<const std::uint8_t> bytes, std::string name, std::string& error) {
        return backend_->Decode(bytes, std::move(name), error);
    });
    sources_.reserve(128);
    Attach();
}

void AudioSystem::Attach() {
    engine_->AddSystem(this);
    for (GameObject* o : engine_->AllObjects())
        for (AudioSource* s : o->GetComponents<AudioSource>())
            if (!s->Destroying()) Add(*s);
}

AudioSystem::~AudioSystem() {
    // The engine may already be gone when the owner got the order wrong; then it has no systems.
    if (Engine::HasCurrent() && &Engine::Current() == engine_) engine_->RemoveSystem(this);
    // Calls Forget() directly, as Remove() would erase from sources_ during the loop. No stop
    // events are recorded.
    for (AudioSource* s : sources_) {
        if (s->voice_) backend_->Stop(s->voice_);
        s->Forget();
    }
    sources_.clear();
    if (gCurrent == this) gCurrent = previous_;
}

AudioSystem* AudioSystem::Current() { return gCurrent; }

void AudioSystem::ReportMissing(const AudioSource& source) {
    if (gMissingReported) return;
    gMissingReported = true;
    Log("Audio: no audio system is running; '", source.gameObject().Path(), "' and later sources stay silent");
}

void AudioSystem::Add(AudioSource& source) {
    if (source.system_ == this) return;
    // Set before Resolve(), which would otherwise find no system and call Add() again.
    source.system_ = this;
    sources_.push_back(&source);
    source.Resolve();
}

void AudioSystem::Remove(AudioSource& source) {
    if (source.system_ != this) return;
    if (source.voice_) backend_->Stop(source.voice_);
    source.Forget();
    std::erase(sources_, &source);
}

// Needs a non-null clip_, which Play() has checked. Cutting off an earlier sound here records a
// new play but no stop.
void AudioSystem::Start(AudioSource& source) {
    if (source.voice_) backend_->Stop(source.voice_);  // a source has one voice: restart it
    const ClipPtr& clip = source.clip_;
    source.voice_ = backend_->Play(clip, source.pitch_, source.volume_, source.loop_);
    source.playing_ = true;
    source.voiceLoops_ = source.loop_;
    // While paused, a start is dated to the pause. Paused at 10, played at 12, resumed at 15:
    // SetPaused() adds 5, so the start becomes 15 and nothing counts as heard yet.
    source.startedAt_ = paused_ ? pausedAt_ : Now();
    source.duration_ = clip->LengthSeconds() / source.pitch_;
    source.appliedVolume_ = source.volume_;
    record_.Add(engine_->clock.frame, source.RecordName(), clip->Name(), AudioEventKind::Play);
}

void AudioSystem::End(AudioSource& source, bool record) {
    if (source.voice_) backend_->Stop(source.voice_);
    if (record && source.clip_)
        record_.Add(engine_->clock.frame, source.RecordName(), source.clip_->Name(), AudioEventKind::Stop);
    source.voice_ = 0;
    source.playing_ = false;
}

void AudioSystem::ApplyVolume(AudioSource& source) {
    // Updated even without a voice, so Render() does not see the same difference again next frame.
    source.appliedVolume_ = source.volume_;
    if (source.voice_) backend_->SetVolume(source.voice_, source.volume_);
}

double AudioSystem::Elapsed(double startedAt) const { return (paused_ ? pausedAt_ : Now()) - startedAt; }

void AudioSystem::SetPaused(bool paused) {
    // A repeated pause must not move pausedAt_, or the time held so far would count as heard.
    if (paused == paused_) return;
    if (paused) {
        pausedAt_ = Now();
    } else {
        // The time spent suspended is not time heard: push every start later by it.
        const double held = Now() - pausedAt_;
        // A sound started at 4 and paused from 10 to 13 moves to 7, so at 13 it has still been
        // heard for 6 s.
        for (AudioSource* s : sources_)
            if (s->playing_) s->startedAt_ += held;
    }
    paused_ = paused;
    backend_->SetPaused(paused);
}

void AudioSystem::StopAll() {
    // Stop() leaves sources_ as it is, so looping over it here is sound.
    for (AudioSource* s : sources_) s->Stop();
}

void AudioSystem::Render() {
    backend_->Update();
    // Animation curves write volumes straight into the field; pass them on to the voice.
    for (AudioSource* s : sources_) {
        if (!s->playing_ || s->volume_ == s->appliedVolume_) continue;
        // Goes through SetVolume() to clamp: a curve's 1.5 is written back as 1 before it reaches
        // the voice.
        s->SetVolume(s->volume_);
    }
}

}  // namespace engine
