/*
 * Runs one laser shot as a chain of three steps, each scheduling the next by name. FireLaser shows
 * and plays the beam, LaserInverse turns its clip round, and ResetAnimation restores the clip's
 * time and speed. All three work on the animation of the configured laser object and skip it when
 * the object or its animation is absent.
 */
#include "game/combat/FireLaserEvent.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/services/SoundManager.h"

namespace mokiri {
namespace {
const engine::Expected kLaserLaunch{engine::NameKind::ClipName, "LaserLaunch"};
const engine::ExpectedOperation<FireLaserEvent> kLaserInverse{"LaserInverse"};
const engine::ExpectedOperation<FireLaserEvent> kResetAnimation{"ResetAnimation"};

const engine::Register<FireLaserEvent> kRegister = engine::Register<FireLaserEvent>("FireLaserEvent")
                                                       .Field("Laser", &FireLaserEvent::Laser)
                                                       .Field("LaserDuration", &FireLaserEvent::LaserDuration)
                                                       .Field("dontInvertLaser", &FireLaserEvent::dontInvertLaser)
                                                       .Field("laserShooting", &FireLaserEvent::laserShooting)
                                                       .Op("FireLaser", &FireLaserEvent::FireLaser)
                                                       .Op("LaserInverse", &FireLaserEvent::LaserInverse)
                                                       .Op("ResetAnimation", &FireLaserEvent::ResetAnimation);

engine::Animation* BeamAnimation(const engine::Ref<engine::GameObject>& laser) {
    engine::GameObject* o = laser.Get();
    return o ? o->GetComponent<engine::Animation>() : nullptr;
}
}  // namespace

// With the default duration of 2, the retraction starts 2 s after this call and the reset comes 3
// s later, at 5 s. Shots need to be at least that far apart, or the reset of one falls into the
// next.
void FireLaserEvent::FireLaser() {
    laserShooting = true;
    // The beam shown is the laser object's first child, while the clip played below belongs to the
    // laser object itself.
    if (engine::GameObject* laser = Laser.Get())
        if (engine::GameObject* beam = laser->Child(0); beam && !beam->ActiveSelf()) beam->SetActive(true);
    if (engine::Animation* animation = BeamAnimation(Laser)) animation->Play();
    PlayCue(Cue::Play_EnemyLaser);
    Invoke(kLaserInverse, LaserDuration);
}

void FireLaserEvent::LaserInverse() {
    engine::Animation* animation = BeamAnimation(Laser);
    if (engine::AnimationState* launch = animation ? animation->State(kLaserLaunch) : nullptr) {
        // A clip running backwards has to start from its end; at time 0 it would have nothing left
        // to play.
        launch->SetTime(launch->Length());
        launch->SetSpeed(-1);
    }
    if (animation && dontInvertLaser) animation->Play();
    Invoke(kResetAnimation, LaserDuration + kResetMargin);
    // Cleared as the retraction begins, so the flag covers only the time the beam is extending or
    // out.
    laserShooting = false;
}

// Undoes the end position and the speed of -1 left by LaserInverse; otherwise the next shot would
// play the clip backwards.
void FireLaserEvent::ResetAnimation() {
    engine::Animation* animation = BeamAnimation(Laser);
    if (engine::AnimationState* launch = animation ? animation->State(kLaserLaunch) : nullptr) {
        launch->SetTime(0);
        launch->SetSpeed(1);
    }
}

}  // namespace mokiri
