/*
 * Carries out named operations that play sounds, detach rockets and shots from their carriers, and
 * destroy or switch off enemies. Handlers that need another object walk to it from their own, so
 * the parent depths and child indices used here must match how the enemies are built. Sounds take
 * two routes: PlayCue for shared cues, and PlayIfOn or StopIfOn for a source that sits on the
 * enemy's own objects. Glow and OpenDoor work as a pair through SoundManager's static switches,
 * and Glow has to come first.
 */
#include "game/intro/LogoGlow.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/combat/Homming.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PrefKeys.h"
#include "game/level/LevelGenerator.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::AudioSource;
using engine::GameObject;

namespace {
const engine::Expected kDeath{engine::NameKind::ClipName, "Death"};
const engine::Expected kMainScene{engine::NameKind::Scene, "MainScene"};
constexpr std::string_view kHommingMissile = "HommingMissile";
constexpr std::string_view kJetPackHip = "EnemyJetpack/AnimationHolder/JetPackHip";
// Where the carriers keep what they release, by child index.
constexpr std::size_t kJetPackFlame = 4;    // of the jet-pack goblin's first child
// Indices count from 0, so this is the fourth child.
constexpr std::size_t kRocketSlot = 3;      // of the rocket holder
constexpr std::size_t kLongBulletSlot = 3;  // of the gun

using L = LogoGlow;
// Binds each handler to a text name; a new handler needs its own Op row here to be reachable by
// that name.
const engine::Register<LogoGlow> kRegister = engine::Register<LogoGlow>("LogoGlow")
                                                 .Op("Glow", &L::Glow)
                                                 .Op("OpenDoor", &L::OpenDoor)
                                                 .Op("Clouds", &L::Clouds)
                                                 .Op("Meteor", &L::Meteor)
                                                 .Op("MissileLaunch", &L::MissileLaunch)
                                                 .Op("DestroyEnemy", &L::DestroyEnemy)
                                                 .Op("DestroyEnemyKamikaze", &L::DestroyEnemyKamikaze)
                                                 .Op("DeactivateKamikaza", &L::DeactivateKamikaza)
                                                 .Op("MineExplode", &L::MineExplode)
                                                 .Op("JetPackDeath", &L::JetPackDeath)
                                                 .Op("HommingParent", &L::HommingParent)
                                                 .Op("HommingParentHelicopter", &L::HommingParentHelicopter)
                                                 .Op("LongBulletParent", &L::LongBulletParent)
                                                 .Op("GoblinLaugh", &L::GoblinLaugh)
                                                 .Op("BombCountdown", &L::BombCountdown)
                                                 .Op("BombLaunchMissiles", &L::BombLaunchMissiles)
                                                 .Op("BombMissileLaunch", &L::BombMissileLaunch)
                                                 .Op("BombBroken", &L::BombBroken)
                                                 .Op("StopBombBroken", &L::StopBombBroken)
                                                 .Op("GoblinTesla", &L::GoblinTesla)
                                                 .Op("GoblinJetpackTesla", &L::GoblinJetpackTesla)
                                                 .Op("StopGoblinTesla", &L::StopGoblinTesla)
                                                 .Op("StopGoblinTesla_LeftScene", &L::StopGoblinTesla_LeftScene)
                                                 .Op("GoblinMaceSwinging", &L::GoblinMaceSwinging)
                                                 .Op("StopGoblinMaceSwinging", &L::StopGoblinMaceSwinging)
                                                 .Op("StopGoblinMaceSwinging_LeftScene",
                                                     &L::StopGoblinMaceSwinging_LeftScene)
                                                 .Op("GoblinMaceHit", &L::GoblinMaceHit)
                                                 .Op("EnemyExplode", &L::EnemyExplode);

// Tests for null first, so the result of SourceOn can be passed on unchecked.
bool SoundIsOn(const AudioSource* s) { return s && s->HasClip() && SoundManager::soundOn == 1; }

// Always calls Play even on a source that is already playing; OnlyWhenIdle lets the running sound
// finish, so a repeated event does not cut it short.
enum class Restart { Always, OnlyWhenIdle };

/// A source of an enemy's own (not the manager's): played only while sound is on.
void PlayIfOn(AudioSource* s, Restart restart) {
    if (!SoundIsOn(s)) return;
    if (restart == Restart::OnlyWhenIdle && s->IsPlaying()) return;
    s->Play();
}
// Uses the same test as PlayIfOn: while sound is off, or without a clip, the source is not
// touched.
void StopIfOn(AudioSource* s) {
    if (SoundIsOn(s)) s->Stop();
}

AudioSource* SourceOn(const GameObject* o) { return o ? o->GetComponent<AudioSource>() : nullptr; }

/// Lets `o` fly on its own, where it is now.
void Release(GameObject* o) {
    if (!o) return;
    // The object may have been waiting inactive in its slot, so it is switched on as well as
    // detached. With no parent, it no longer moves or disappears with its carrier.
    o->SetActive(true);
    o->SetParent(nullptr, true);
}
}  // namespace

// ---------------------------------------------------------------- the logo and the opening flight

void LogoGlow::Glow() {
    // The cue has to start before the switch is cleared below.
    PlayCue(Cue::Play_LogoGlow);
    // The rest of the logo sequence stays silent; OpenDoor gives the sound back.
    if (SoundManager::soundOn == 1) {
        // Marks the silence as made here and not chosen by the player. If sound was already off,
        // neither flag is touched.
        SoundManager::forceTurnOff = true;
        SoundManager::soundOn = 0;
    }
}

void LogoGlow::OpenDoor() {
    // The switch has to be back on before the door's cue is requested. Without the mark left by
    // Glow, the player's own setting stands.
    if (SoundManager::forceTurnOff) SoundManager::soundOn = 1;
    PlayCue(Cue::Play_DoorOpening);
}

void LogoGlow::Clouds() {
    // A checkpoint flight counts only outside MainScene.
    const bool checkpointFlight = engine::SceneManager::ActiveSceneName() != kMainScene.Str() &&
                                  LevelGenerator::checkpoint;
    // Only the presence of the key matters, not its value. No preference store at all also counts
    // as a first run, and testing that first keeps Current() from being called without one.
    const bool firstRuns = !engine::Prefs::HasCurrent() || !engine::Prefs::Current().HasKey(keys::kTutorialCompleted);
    if (checkpointFlight || firstRuns) PlayCue(Cue::Play_CloudsPassing);
}

void LogoGlow::Meteor() { PlayCue(Cue::Play_MeteorMovement); }

void LogoGlow::MissileLaunch() { PlayCue(Cue::Play_MissileLaunch); }

// ---------------------------------------------------------------- enemies coming apart

void LogoGlow::DestroyEnemy() { engine::Destroy(&gameObject()); }

// Destroys the parent, and this object goes with it as its child.
void LogoGlow::DestroyEnemyKamikaze() { engine::Destroy(gameObject().Parent()); }

// Only the Homming component on the parent is disabled; the parent object itself stays active.
void LogoGlow::DeactivateKamikaza() {
    if (GameObject* parent = gameObject().Parent())
        if (auto* homing = parent->GetComponent<Homming>()) homing->SetEnabled(false);
}

void LogoGlow::MineExplode() {
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play(kDeath);
}

void LogoGlow::JetPackDeath() {
    const GameObject* up = gameObject().Parent();
    // Two more steps after the first Parent() call reach the third ancestor, whose source is
    // stopped. A shorter chain ends in null, which SourceOn and StopIfOn accept.
    for (int i = 0; i < 2 && up; ++i) up = up->Parent();
    StopIfOn(SourceOn(up));
    // The goblin's beam stops hurting the plane with the goblin.
    if (MokiriPlane* plane = MokiriPlane::Instance()) plane->continuousDamage = false;
    // The flame is at index 4, so the body needs at least five children before it may be fetched.
    if (GameObject* body = gameObject().Child(0); body && body->ChildCount() > kJetPackFlame)
        body->Child(kJetPackFlame)->SetActive(false);
}

// ---------------------------------------------------------------- released shots and rockets

void LogoGlow::HommingParent() {
    GameObject* holder = gameObject().Child(0);
    // Follows the first child three levels down in all, stopping at null if a level is missing.
    for (int i = 0; i < 2 && holder; ++i) holder = holder->Child(0);
    // Release switches its object on, so without the active check a hidden carrier would still
    // send out a visible rocket.
    if (holder && holder->ActiveInHierarchy()) Release(holder->Child(kRocketSlot));
}

void LogoGlow::HommingParentHelicopter() {
    // Here the parent's active state decides, not that of the object holding the missile.
    const GameObject* parent = gameObject().Parent();
    if (!parent || !parent->ActiveInHierarchy()) return;
    GameObject* first = gameObject().Child(0);
    if (!first) return;
    Release(first->Find(kHommingMissile));
    // The rotation is reset after the missile has been detached; done earlier, it would turn the
    // missile along with its holder. It is reset even if no missile was found.
    first->SetLocalEulerAngles({0, 0, 0});
}

void LogoGlow::LongBulletParent() {
    GameObject* gun = gameObject().Child(0);
    if (!gun || !gun->ActiveInHierarchy()) return;
    // Detaches without calling Release, so the shot keeps its own active state.
    if (GameObject* shot = gun->Child(kLongBulletSlot)) shot->SetParent(nullptr, true);
}

// ---------------------------------------------------------------- enemy sounds

void LogoGlow::GoblinLaugh() { PlayCue(Cue::Play_GoblinLaugh); }

void LogoGlow::BombCountdown() { PlayCue(Cue::Play_BombCountdown); }

void LogoGlow::BombLaunchMissiles() { PlayCue(Cue::Play_BombLaunchMissiles); }

// Plays the same cue as BombLaunchMissiles.
void LogoGlow::BombMissileLaunch() { PlayCue(Cue::Play_BombLaunchMissiles); }

void LogoGlow::BombBroken() { PlayIfOn(SourceOn(&gameObject()), Restart::OnlyWhenIdle); }

void LogoGlow::StopBombBroken() { StopIfOn(SourceOn(&gameObject())); }

void LogoGlow::GoblinTesla() { PlayIfOn(SourceOn(&gameObject()), Restart::OnlyWhenIdle); }

// The sound depends on the hip object being active below this one, but the source is on the
// parent. It restarts on each call, unlike GoblinTesla.
void LogoGlow::GoblinJetpackTesla() {
    const GameObject* hip = gameObject().Find(kJetPackHip);
    if (hip && hip->ActiveInHierarchy()) PlayIfOn(SourceOn(gameObject().Parent()), Restart::Always);
}

// Stops the parent's source, the one GoblinJetpackTesla plays.
void LogoGlow::StopGoblinTesla() { StopIfOn(SourceOn(gameObject().Parent())); }

// Stops the source on this object itself, so it suits a component placed directly on the sounding
// object.
void LogoGlow::StopGoblinTesla_LeftScene() { StopIfOn(SourceOn(&gameObject())); }

// Plays on the parent's source, leaving this object's own source to GoblinMaceHit.
void LogoGlow::GoblinMaceSwinging() { PlayIfOn(SourceOn(gameObject().Parent()), Restart::OnlyWhenIdle); }

void LogoGlow::StopGoblinMaceSwinging() { StopIfOn(SourceOn(gameObject().Parent())); }

// Looks on this object, where StopGoblinMaceSwinging looks on the parent.
void LogoGlow::StopGoblinMaceSwinging_LeftScene() { StopIfOn(SourceOn(&gameObject())); }

void LogoGlow::GoblinMaceHit() { PlayIfOn(SourceOn(&gameObject()), Restart::OnlyWhenIdle); }

void LogoGlow::EnemyExplode() { PlayCue(Cue::Play_EnemyPlaneExplode); }

}  // namespace mokiri
