/*
 * Drives the laser guns of a boss: when they start shooting, how the cannon turns and how the beam
 * is drawn back at death. The start mode in the member's row decides the path: FireAway begins the
 * repeating FireLaser directly, or after a hatch opens, while an armed cannon schedules
 * LaserArrival from Start. FireLaser only plays a clip; the beam itself belongs to the
 * FireLaserEvent held in laserEvent. StopFiring stops that clip, retracts the beam and then
 * switches it off on a timer.
 */
#include "game/bosses/parts/BossLaserGun.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/time/Time.h"
#include "game/bosses/BossController.h"
#include "game/bosses/parts/LaserGuns.h"
#include "game/combat/Aim.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

using engine::GameObject;
using parts::Art;
using parts::LaserStart;

namespace {
const engine::ExpectedOperation<TailGun> kFireLaser{"FireLaser"};
const engine::ExpectedOperation<TailGun> kDisableLaserJustInCase{"DisableLaser_JustInCase"};
// Registration adds this operation only for members whose start is not Repeat, and only those
// schedule it.
const engine::ExpectedOperation<BottomLaserGun> kLaserArrival{"LaserArrival"};
const engine::Expected kLaserLaunch{engine::NameKind::ClipName, "LaserLaunch"};
const engine::Expected kMainCanonFire{engine::NameKind::ClipName, "MainCanonFire"};

// Gives the object itself for 0 and null when the hierarchy ends before that many steps.
GameObject* Ancestor(GameObject& o, int up) {
    GameObject* a = &o;
    for (int i = 0; a && i < up; ++i) a = a->Parent();
    return a;
}
}  // namespace

template <class F>
float BossLaserGunOf<F>::CannonAngle(engine::Vec3 from, engine::Vec3 to) {
    float wanted = engine::DeltaAngle(0, aim::DownAt(from, to));  // in −180 … 180
    // A plane 75 degrees to one side gives 60, one at -75 gives -60, and 30 stays as it is.
    return wanted < -kAimLimit ? -kAimLimit : wanted > kAimLimit ? kAimLimit : wanted;
}

template <class F>
void BossLaserGunOf<F>::Start() {
    damage = kBeamDamage;
    // The damage is also written to the first child of the beam, as that component carries its own
    // value.
    if (FireLaserEvent* event = laserEvent.Get())
        if (GameObject* beam = event->Laser.Get())
            if (GameObject* ray = beam->Child(0))
                if (auto* carried = ray->GetComponent<typename F::Damage>()) carried->damage = kBeamDamage;
    // Without a boss there is no source, and the health set in the constructor stays.
    if (const int* from = this->HealthSource()) this->health = *from;
    if (laser_->shotAncestor > 0)
        if (GameObject* holder = Ancestor(this->gameObject(), laser_->shotAncestor))
            shotAnimation.Reset(holder->GetComponent<engine::Animation>());
    if (laser_->start == LaserStart::ArmedAtStart) this->Invoke(kLaserArrival, kArmedDelay);
}

template <class F>
void BossLaserGunOf<F>::FireAway() {
    // With the default times a Repeat gun first fires 2 s after waking, and a hatch gun after 2 +
    // 2 = 4 s. An armed cannon does not wait for this call: it fires 11.5 + 2 = 13.5 s after
    // Start, and waking only makes its pipes hittable.
    switch (laser_->start) {
        case LaserStart::Repeat: this->InvokeRepeating(kFireLaser, laserInitialTime, laserInterval); break;
        case LaserStart::Hatch:
            this->EnableCollider(false);
            this->Invoke(kLaserArrival, kHatchDelay);
            break;
        case LaserStart::ArmedAtStart: TurnOnPipeColliders(); break;
    }
}

template <class F>
void BossLaserGunOf<F>::LaserArrival() {
    if (engine::Animation* door = doorAnimation.Get()) door->Play();
    this->InvokeRepeating(kFireLaser, laserInitialTime, laserInterval);
    // Only the hatch start switched the collider off, so only it gets it back here.
    if (laser_->start == LaserStart::Hatch) this->EnableCollider(true);
}

template <class F>
void BossLaserGunOf<F>::TurnOnPipeColliders() {
    for (Art pipe : {Art::pipe1Hit, Art::pipe2Hit, Art::pipe3Hit})
        if (GameObject* hit = this->ArtObject(pipe))
            if (GameObject* parent = hit->Parent())
                if (auto* collider = parent->GetComponent<engine::Collider>()) collider->SetEnabled(true);
}

template <class F>
engine::Animation* BossLaserGunOf<F>::FiringAnimation() const {
    return laser_->shotAncestor == 0 ? LaserGunFire.Get() : shotAnimation.Get();
}

template <class F>
void BossLaserGunOf<F>::FireLaser() {
    engine::Animation* animation = FiringAnimation();
    if (!animation) return;
    if (laser_->shotClip.empty())
        animation->Play();
    else
        animation->Play(laser_->shotClip);
}

template <class F>
void BossLaserGunOf<F>::Update() {
    if (laser_->aims) TargetAndFire();
}

template <class F>
void BossLaserGunOf<F>::TargetAndFire() {
    const auto* plane = F::Controller::Instance();
    if (!plane) return;
    GameObject& self = this->gameObject();
    engine::Vec3 e = self.LocalEulerAngles();
    // The turn rate is 200 * 0.12 = 24 degrees per second, which is a step of 0.4 degrees in a
    // frame of 1/60 s.
    e.z = aim::StepTowards(e.z, CannonAngle(self.Position(), plane->gameObject().Position()),
                           kTurnPerSecond * engine::Time::DeltaTime());
    self.SetLocalEulerAngles(e);
}

template <class F>
void BossLaserGunOf<F>::StopFiring() {
    BossPartOf<F>::StopFiring();
    FireLaserEvent* event = laserEvent.Get();
    if (!event) return;
    event->dontInvertLaser = false;  // its own retraction must not play the clip again
    // The clip's events are what make the beam shoot, so it must stop before the beam is sent
    // back.
    if (engine::Animation* firing = FiringAnimation(); firing && firing->IsPlaying()) firing->Stop();
    if (GameObject* beam = event->Laser.Get())
        if (auto* animation = beam->GetComponent<engine::Animation>())
            if (engine::AnimationState* launch = animation->State(kLaserLaunch)) {
                // A clip played backwards has to begin at its end; from time 0 it would have
                // nothing left to run.
                launch->SetTime(launch->Length());
                launch->SetSpeed(-1);
                if (event->laserShooting) animation->Play(kLaserLaunch);
            }
    // Scheduled whether or not the retraction was played, so the beam object ends up inactive in
    // both cases.
    this->Invoke(kDisableLaserJustInCase, kDisableDelay);
}

template <class F>
void BossLaserGunOf<F>::DisableLaser_JustInCase() {
    if (FireLaserEvent* event = laserEvent.Get())
        if (GameObject* beam = event->Laser.Get()) beam->SetActive(false);
}

// The method bodies are in this source file, so a further flight family needs its own
// instantiation here to link.
template class BossLaserGunOf<MainFlight>;
template class BossLaserGunOf<TutorialFlight>;

namespace {
const auto kRegisterTailGun = TailGun::Registration<TailGun>(parts::kTailGun);
const auto kRegisterWingLaserGun = WingLaserGun::Registration<WingLaserGun>(parts::kWingLaserGun);
const auto kRegisterBottomLaserGun = BottomLaserGun::Registration<BottomLaserGun>(parts::kBottomLaserGun);
const auto kRegisterMiddleLaserGun = MiddleLaserGun::Registration<MiddleLaserGun>(parts::kMiddleLaserGun);
const auto kRegisterLaserGunTank = LaserGunTank::Registration<LaserGunTank>(parts::kLaserGunTank);
const auto kRegisterCannonTank = CannonTank::Registration<CannonTank>(parts::kCannonTank);
}  // namespace

}  // namespace mokiri
