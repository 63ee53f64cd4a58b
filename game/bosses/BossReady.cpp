/*
 * Turns events from the boss body's clips into a message to the boss root, sound cues and a dialog
 * clip. The handlers are members of a template over the flight type and keep no state: each event
 * looks up the parent or the dialog holder anew, so a missing object costs only the step that
 * needed it.
 */
#include "game/bosses/BossReady.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "game/flight/FlightFamilies.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {
const engine::Expected kSenseiArrival{engine::NameKind::ClipName, "DialogArrivalSenseiShop", engine::kNotYet};
constexpr std::string_view kFireAway = "FireAway";
constexpr std::string_view kPlaneMark = "Plane";
constexpr std::string_view kBossDialogHolder = "BossDialogHolder";
constexpr std::string_view kAnimationHolder = "AnimationHolder";
}  // namespace

template <class F>
engine::Register<typename F::BossReady> BossReadyOf<F>::Registration(std::string_view name) {
    using Self = BossReadyOf<F>;
    engine::Register<Receiver> r(name);
    r.Op("Ready", &Self::Ready)
        .Op("BossPlaneArrival", &Self::BossPlaneArrival)
        .Op("BossPlaneMovement", &Self::BossPlaneMovement)
        .Op("StopPlaneMovementSound", &Self::StopPlaneMovementSound)
        .Op("SenseiExplanation", &Self::SenseiExplanation);
    return r;
}

template <class F>
void BossReadyOf<F>::Ready() {
    // The message goes to the direct parent; without one it is skipped, yet the music cue still
    // plays.
    if (engine::GameObject* root = gameObject().Parent()) root->SendMessage(kFireAway);
    PlayCue(Cue::Play_BossMusic);
}

template <class F>
bool BossReadyOf<F>::OnPlane() const {
    const engine::GameObject* root = gameObject().Parent();
    // A case-sensitive substring test: "BossPlane2" passes, "Bossplane" does not. Without a parent
    // the answer is false, which keeps all three plane sounds silent.
    return root && root->Name().find(kPlaneMark) != std::string::npos;
}

template <class F>
void BossReadyOf<F>::BossPlaneArrival() {
    if (OnPlane()) PlayCue(Cue::Play_BossPlaneArrival);
}

template <class F>
void BossReadyOf<F>::BossPlaneMovement() {
    if (OnPlane()) PlayCue(Cue::Play_BossPlaneMovement);
}

template <class F>
void BossReadyOf<F>::StopPlaneMovementSound() {
    if (OnPlane()) PlayCue(Cue::Stop_BossPlaneMovement);
}

template <class F>
void BossReadyOf<F>::SenseiExplanation() {
    engine::GameObject* holder = engine::FindObject(kBossDialogHolder);
    engine::GameObject* animated = holder ? holder->Find(kAnimationHolder) : nullptr;
    if (auto* a = animated ? animated->GetComponent<engine::Animation>() : nullptr)
        a->Play(kSenseiArrival);
    else
        engine::Log("BossReady: no ", kBossDialogHolder, "/", kAnimationHolder, " with an Animation");
    // Stands outside the if/else, so the cue is requested even when the bubble has no clip to
    // play.
    PlayCue(Cue::Play_DialogPopupArrival);
}

// The member bodies live in this source file, so other files can link only to the flight types
// instantiated here.
template class BossReadyOf<MainFlight>;
template class BossReadyOf<TutorialFlight>;

namespace {
const engine::Register<BossReady> kRegister = BossReady::Registration("BossReady");
}

}  // namespace mokiri
