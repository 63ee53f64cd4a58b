/*
 * Carries out cues on the configured audio sources and opens them to content by name. Static
 * initialisation registers the switches, the source fields and one operation per cue. Start then
 * settles which manager survives, loads the player's switches and remembers two volumes. Requests
 * by id, by name or through PlayCue all end in Run(Cue), which applies the gate, records the cue
 * and acts on the source.
 */
#include "game/services/SoundManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/platform/Platform.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/flight/PrefKeys.h"

namespace mokiri {

namespace {
engine::Register<SoundManager> Registration() {
    engine::Register<SoundManager> r("SoundManager");
    r.Static("musicOn", &SoundManager::musicOn)
        .Static("soundOn", &SoundManager::soundOn)
        .Static("forceTurnOff", &SoundManager::forceTurnOff)
        .Field("initialGameplayMusicVolume", &SoundManager::initialGameplayMusicVolume)
        .Field("initialBossExplosionVolume", &SoundManager::initialBossExplosionVolume);
    // Each accessor captures its own i by value, so it still reaches the right slot after the loop
    // has ended.
    for (std::size_t i = 0; i < kSourceCount; ++i)
        r.FieldBy<engine::Ref<engine::AudioSource>>(
            kSourceNames[i], [i](SoundManager & m) -> auto& { return m.sources[i]; });
    for (const CueInfo& info : kCues) {
        const Cue cue = info.cue;
        r.OpBy(info.name, [cue](SoundManager& m) { m.Run(cue); });
    }
    return r;
}
const engine::Register<SoundManager> kRegister = Registration();
// The comma expression yields true, which lets a namespace constant make the OnReset call during
// static initialisation.
const bool kRecordResets = (engine::ProgramRun::OnReset(&SoundManager::ClearRecord), true);
}  // namespace

SoundManager* SoundManager::Instance() { return engine::Instance<SoundManager>(); }

void PlayCue(Cue cue) {
    if (SoundManager* m = SoundManager::Instance()) m->Run(cue);
}

void SoundManager::Start() {
    // The first scene that holds a manager keeps it; later scenes' copies give way to it.
    if (SoundManager* kept = Instance(); kept && kept != this && !kept->Destroying()) {
        engine::Destroy(&gameObject());
        return;
    }
    engine::KeepAcrossLoads(&gameObject());
    engine::Prefs& prefs = engine::Prefs::Current();
    // The sound key alone decides whether both switches are loaded; without it they keep their
    // current values.
    if (prefs.HasKey(keys::kSoundOn)) {
        musicOn = prefs.GetInt(keys::kMusicOn);
        soundOn = prefs.GetInt(keys::kSoundOn);
    }
    if (auto* music = SourceOf(Source::gameplayMusic)) initialGameplayMusicVolume = music->Volume();
    if (auto* boom = SourceOf(Source::bossExplosion)) initialBossExplosionVolume = boom->Volume();
    if (engine::Platform::HasCurrent()) engine::Platform::Current().KeepScreenAwake(true);
}

// True means the name exists, even if the gate then keeps the cue silent.
bool SoundManager::Run(std::string_view cueName) {
    for (const CueInfo& info : kCues)
        if (info.name == cueName) {
            Run(info.cue);
            return true;
        }
    return false;
}

void SoundManager::Run(Cue cue) {
    const CueInfo& info = kCues[static_cast<std::size_t>(cue)];
    engine::AudioSource* source = SourceOf(info.source);
    const int gate = info.gate == Gate::Music ? musicOn : soundOn;
    if (!source || !source->HasClip() || gate != 1) return;
    // Recorded before the behaviour is chosen, so a PlayUnlessPlaying cue appears even when its
    // sound is already running. The 257th entry pushes out the oldest.
    record_.push_back({engine::Time::FrameCount(), info.name});
    if (record_.size() > kRecordCapacity) record_.pop_front();
    switch (info.behaviour) {
        case Behaviour::Play: source->Play(); break;
        case Behaviour::PlayUnlessPlaying:
            if (!source->IsPlaying()) source->Play();
            break;
        case Behaviour::RestoreAndPlay:
            // A fade-out of this source may still run: it would go on lowering the new play.
            StopRoutine(info.name.substr(5));  // the fade routine is named after the source's cue
            // A fade cut short never reaches the line that puts the volume back, so the value
            // saved in Start is used.
            source->SetVolume(info.source == Source::gameplayMusic ? initialGameplayMusicVolume
                                                                   : initialBossExplosionVolume);
            source->Play();
            break;
        case Behaviour::Stop: source->Stop(); break;
        case Behaviour::FadeOutAndStop:
            StartRoutine(
                FadeOut(source, info.source == Source::gameplayMusic ? kGameplayMusicFadeStep : kBossExplosionFadeStep),
                info.name.substr(5));
            break;
    }
}

engine::Routine SoundManager::FadeOut(engine::AudioSource* source, float step) {
    // The source can be destroyed between frames, so each pass asks the Ref again instead of
    // keeping the pointer.
    engine::Ref<engine::AudioSource> ref(source);
    const float remembered = source->Volume();
    for (;;) {
        engine::AudioSource* s = ref.Get();
        if (!s) co_return;
        // The fade ends on exact zero, so MoveTowards has to land on its target, not step past it.
        if (s->Volume() == 0) {
            s->Stop();
            s->SetVolume(remembered);
            co_return;
        }
        s->SetVolume(engine::MoveTowards(s->Volume(), 0.0f, step));
        co_await engine::NextFrame();
    }
}

}  // namespace mokiri
