/*
 * Steers a rocket at the plane and ends its life by a timed routine. Start finds the target once,
 * and Update then turns and moves the rocket every frame. AutoDestruct runs alongside, so the
 * rocket keeps homing through the fuse and the blast until the component is disabled.
 * AvoidAutoDestruction cancels that routine from outside.
 */
#include "game/combat/Homming.h"

#include <string_view>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/combat/Aim.h"
#include "game/flight/PlaneManager.h"
#include "game/services/SoundManager.h"

namespace mokiri {
namespace {
const engine::Expected kDeath{engine::NameKind::ClipName, "Death"};
const engine::ExpectedRoutine<Homming> kAutoDestruct{"AutoDestruct"};
constexpr std::string_view kTargetName = "MokiriPlaneGameplayHOLDER";

const engine::Register<Homming> kRegister = engine::Register<Homming>("Homming")
                                                .Field("Target", &Homming::Target)
                                                .Field("speedOfRotation", &Homming::speedOfRotation)
                                                .Field("speed", &Homming::speed)
                                                .Op("AutoDestruct", &Homming::AutoDestruct)
                                                .Op("AvoidAutoDestruction", &Homming::AvoidAutoDestruction)
                                                .Op("HommingRocketHelicopterPosition",
                                                    &Homming::HommingRocketHelicopterPosition);
}  // namespace

void Homming::Start() {
    // Our stage rig names the plane's holder "PlaneHolder"; its plane manager sits on it.
    engine::GameObject* holder = engine::FindObject(kTargetName);
    // Fallback for a scene without an object of that name. If there is no plane manager either,
    // the target stays empty and the rocket flies straight along its nose.
    if (!holder)
        if (PlaneManager* plane = PlaneManager::Instance()) holder = &plane->gameObject();
    Target.Reset(holder);
}

void Homming::Update() {
    engine::GameObject& self = gameObject();
    // The turn limit is per frame and not scaled by time: 3 degrees allows up to 180 degrees a
    // second at 60 frames, 90 at 30.
    if (const engine::GameObject* target = Target.Get())
        aim::TurnDownAxisTowards(self, target->Position(), speedOfRotation);
    // Moves after turning, so the step follows the new heading. Down is negative y in the rocket's
    // own space: speed 3 over a 0.02 s frame gives -0.06.
    self.Translate({0, -speed * engine::Time::DeltaTime(), 0}, engine::Space::Self);
}

engine::Routine Homming::AutoDestruct() {
    co_await engine::Wait(kFuse);
    if (auto* animation = gameObject().GetComponent<engine::Animation>()) animation->Play(kDeath);
    PlayCue(Cue::Play_EnemyPlaneExplode);
    co_await engine::Wait(kBlastTime);
    // Reached 2.7 s after the routine began, 2.5 of fuse and 0.2 of blast. Disabling ends the
    // updates, and with them the flight, but leaves the object itself active.
    SetEnabled(false);
}

// Stopping during the fuse prevents the clip, the sound and the disabling; stopping during the
// blast prevents only the disabling.
void Homming::AvoidAutoDestruction() { StopRoutine(kAutoDestruct); }

void Homming::HommingRocketHelicopterPosition() {
    const int r = engine::Random::Game().Range(0, kHelicopterSlots);
    engine::GameObject* parent = gameObject().Parent();
    engine::GameObject* grandparent = parent ? parent->Parent() : nullptr;
    if (!grandparent) return;
    // The drawn child is only tested for being there and active. What moves is the rocket's
    // parent, to the origin of the grandparent's space.
    if (const engine::GameObject* slot = grandparent->Child(static_cast<std::size_t>(r)); slot && slot->ActiveSelf())
        parent->SetLocalPosition({0, 0, 0});
}

}  // namespace mokiri
