/*
 * Lets the player choose the steering scheme and switch sound effects and music, and stores the
 * choices. The current values are statics of PlaneManager and SoundManager; this component changes
 * them, adjusts the buttons and writes them to the prefs. The order matters for music:
 * StopSceneMusic runs while musicOn is still 1 and StartSceneMusic after it is 1 again. Between
 * the two, silenced_ remembers which music was playing.
 */
#include "game/meta/PlaneControlSettings.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Image.h"
#include "game/flight/PlaneManager.h"
#include "game/flight/PrefKeys.h"
#include "game/level/LevelGenerator.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kMainScene{engine::NameKind::Scene, "MainScene"};
constexpr std::string_view kFingerButton = "ButtonFingerControl";
constexpr std::string_view kParallelButton = "ButtonParallelControl";
constexpr std::string_view kSoundSwitch = "SoundOnOff";
constexpr std::string_view kMusicSwitch = "MusicOnOff";

// Each music of the game with its cues; the switch stops and restarts whichever plays.
struct Music {
    Source source;
    Cue play, stop;
};
// An entry's position is also its index in silenced_ and in the constants below, so reordering the
// entries means changing those constants too.
constexpr std::array<Music, 3> kMusic = {{
    {Source::menuMusic, Cue::Play_MenuMusic, Cue::Stop_MenuMusic},
    {Source::gameplayMusic, Cue::Play_GameplayMusic, Cue::Stop_GameplayMusic},
    {Source::bossMusic, Cue::Play_BossMusic, Cue::Stop_BossMusic},
}};
constexpr std::size_t kMenuMusic = 0, kGameplayMusic = 1, kBossMusic = 2;

using S = PlaneControlSettings;
const engine::Register<S> kRegister = engine::Register<S>("PlaneControlSettings")
                                          .Field("FingerControl", &S::FingerControl)
                                          .Field("ParallelControl", &S::ParallelControl)
                                          .Field("FullColor", &S::FullColor)
                                          .Field("HalfTransparentColor", &S::HalfTransparentColor)
                                          .Op("ActivateFingerControl", &S::ActivateFingerControl)
                                          .Op("ActivateParallelControl", &S::ActivateParallelControl)
                                          .Op("RefreshState", &S::RefreshState)
                                          .Op("InitialiseSoundSettings", &S::InitialiseSoundSettings)
                                          .Op("SoundOnOff", &S::SoundOnOff)
                                          .Op("MusicOnOff", &S::MusicOnOff);

// Gives null both for a missing object and for one without an Image.
engine::Image* ImageOf(std::string_view objectName) {
    engine::GameObject* object = engine::FindObject(objectName);
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

void ShowOffImage(std::string_view switchName, bool show) {
    engine::GameObject* toggle = engine::FindObject(switchName);
    if (engine::GameObject* off = toggle ? toggle->Child(0) : nullptr) off->SetActive(show);
}

void Tint(engine::Ref<engine::Image>& image, engine::Color color) {
    if (engine::Image* i = image.Get()) i->color = color;
}

// Both flags are written whichever switch was pressed. Without prefs the choice lasts only as long
// as the static values do.
void StoreSwitches() {
    if (!engine::Prefs::HasCurrent()) return;
    engine::Prefs& prefs = engine::Prefs::Current();
    prefs.SetInt(keys::kSoundOn, SoundManager::soundOn);
    prefs.SetInt(keys::kMusicOn, SoundManager::musicOn);
    prefs.Save();
}

// A missing manager or source counts as not playing, so StopSceneMusic does not remember it.
bool IsPlaying(Source source) {
    SoundManager* sounds = SoundManager::Instance();
    engine::AudioSource* s = sounds ? sounds->SourceOf(source) : nullptr;
    return s && s->IsPlaying();
}
}  // namespace

void PlaneControlSettings::Start() {
    // A stored scheme replaces the static one; without a stored key the value already in
    // PlaneManager stays in force.
    if (engine::Prefs::HasCurrent() && engine::Prefs::Current().HasKey(keys::kControlType))
        PlaneManager::controlType = engine::Prefs::Current().GetInt(keys::kControlType);
    // An image found by name takes the place of the configured one, and a failed search keeps the
    // configured one. Both lookups must come before RefreshState, which tints through these
    // references.
    if (engine::Image* finger = ImageOf(kFingerButton)) FingerControl.Reset(finger);
    if (engine::Image* parallel = ImageOf(kParallelButton)) ParallelControl.Reset(parallel);
    RefreshState();
    if (engine::SceneManager::ActiveSceneName() == kMainScene.Str()) InitialiseSoundSettings();
}

// Any value other than the finger scheme highlights the parallel button, so exactly one of the two
// gets the full colour.
void PlaneControlSettings::RefreshState() {
    const bool finger = PlaneManager::controlType == PlaneManager::kFingerControl;
    Tint(FingerControl, finger ? FullColor : HalfTransparentColor);
    Tint(ParallelControl, finger ? HalfTransparentColor : FullColor);
}

// The static is set first because RefreshState reads it. The choice takes effect even when there
// are no prefs to store it in.
void PlaneControlSettings::ChooseScheme(int controlType) {
    PlaneManager::controlType = controlType;
    RefreshState();
    if (!engine::Prefs::HasCurrent()) return;
    engine::Prefs::Current().SetInt(keys::kControlType, controlType);
    engine::Prefs::Current().Save();
}

void PlaneControlSettings::ActivateFingerControl() { ChooseScheme(PlaneManager::kFingerControl); }

void PlaneControlSettings::ActivateParallelControl() { ChooseScheme(PlaneManager::kParallelControl); }

void PlaneControlSettings::InitialiseSoundSettings() {
    // Only ever switches an off-image on: the switches start looking "on".
    if (SoundManager::soundOn == 0) ShowOffImage(kSoundSwitch, true);
    if (SoundManager::musicOn == 0) ShowOffImage(kMusicSwitch, true);
}

// Any value other than 1 counts as off. Switching on raises the flag before asking for the click;
// switching off asks for none.
void PlaneControlSettings::SoundOnOff() {
    if (SoundManager::soundOn == 1) {
        SoundManager::soundOn = 0;
        ShowOffImage(kSoundSwitch, true);
    } else {
        SoundManager::soundOn = 1;
        PlayCue(Cue::Play_ButtonClick);
        ShowOffImage(kSoundSwitch, false);
    }
    StoreSwitches();
}

void PlaneControlSettings::MusicOnOff() {
    // A stop cue does nothing once the switch is off, and a play cue nothing while it is: the
    // music is stopped before the flag falls and started after it rises.
    if (SoundManager::musicOn == 1) {
        StopSceneMusic();
        SoundManager::musicOn = 0;
        ShowOffImage(kMusicSwitch, true);
    } else {
        SoundManager::musicOn = 1;
        StartSceneMusic();
        ShowOffImage(kMusicSwitch, false);
    }
    StoreSwitches();
}

// Not only the menu music: in a flight the gameplay or boss music would otherwise play on after
// the player switched music off.
void PlaneControlSettings::StopSceneMusic() {
    for (std::size_t i = 0; i < kMusic.size(); ++i) {
        // Noted before the stop cue is sent, since afterwards the source would no longer report
        // that it plays. Each switch-off overwrites the earlier notes.
        silenced_[i] = IsPlaying(kMusic[i].source);
        // The menu music is sent its stop cue even when it is not seen playing; the other two get
        // theirs only when they are.
        if (i == kMenuMusic || silenced_[i]) PlayCue(kMusic[i].stop);
    }
}

// Chooses what to start in this order: the menu music in the main scene, otherwise what was
// silenced here, otherwise what the state of the flight calls for. If gameplay music was silenced,
// silenced_ is {false, true, false} and just that one restarts.
void PlaneControlSettings::StartSceneMusic() {
    // Copied and cleared, so that a remembered piece is restarted once and does not carry over to
    // a later switch.
    std::array<bool, 3> play = silenced_;
    silenced_ = {};
    if (engine::SceneManager::ActiveSceneName() == kMainScene.Str()) {
        play = {true, false, false};
    } else if (play == std::array<bool, 3>{}) {
        // Music was already off when this scene began: start what the flight plays by now.
        PlaneManager* plane = PlaneManager::Instance();
        // An active boss takes precedence over gameplay music. Without one, gameplay music starts
        // only while the plane is shooting and not in its boss part; otherwise nothing starts.
        LevelGenerator* level = LevelGenerator::Instance();
        engine::GameObject* boss = level ? level->currentBoss.Get() : nullptr;
        if (boss && boss->ActiveInHierarchy())
            play[kBossMusic] = true;
        else if (plane && plane->isShooting && !plane->bossTimePart)
            play[kGameplayMusic] = true;
    }
    for (std::size_t i = 0; i < kMusic.size(); ++i)
        if (play[i]) PlayCue(kMusic[i].play);
}

}  // namespace mokiri
