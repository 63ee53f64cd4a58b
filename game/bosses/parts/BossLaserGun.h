#pragma once
// The laser-gun family: once its wave wakes, a laser shot every `laserInterval` (the firing clip's
// events make the beam's FireLaserEvent shoot and retract it); some come out of a hatch first, and
// the tank's cannon arms itself on a timer and aims. At death the beam runs back in at once.
#include "engine/anim/Animation.h"
#include "game/bosses/parts/BossPart.h"
#include "game/combat/FireLaserEvent.h"

namespace mokiri {

template <class F>
class BossLaserGunOf : public BossPartOf<F> {
public:
    static constexpr int kBeamDamage = 100;        // the same on every stage
    static constexpr double kHatchDelay = 2;       // from waking to the hatch opening
    static constexpr double kArmedDelay = 11.5;    // the cannon, from its first frame
    static constexpr double kDisableDelay = 0.75;  // after a retraction at death
    static constexpr float kAimLimit = 60;         // degrees either way
    static constexpr float kTurnPerSecond = 200.0f * 0.12f;

    explicit BossLaserGunOf(const parts::LaserMember& member) : BossPartOf<F>(member), laser_(&member) {
        this->health = member.shotAncestor == 0 ? 20 : 10;
    }
    template <class T>
    static engine::Register<T> Registration(const parts::LaserMember& member, std::string_view name = {});

    engine::Ref<engine::Animation> LaserGunFire;   // configured where the row has no shot ancestor
    engine::Ref<engine::Animation> shotAnimation;  // found at start where it has one
    engine::Ref<engine::Animation> doorAnimation;  // configured on hatch and cannon
    float laserInterval = 7.0f;
    engine::Ref<FireLaserEvent> laserEvent;  // configured: the beam
    float laserInitialTime = 2.0f;
    int damage = 0;

    void FireAway();
    void FireLaser();
    void LaserArrival();
    void DisableLaser_JustInCase();
    void TurnOnPipeColliders();
    void TargetAndFire();

    /// The wanted turn of a gun at `from` aiming at `to`, as the cannon may take it.
    static float CannonAngle(engine::Vec3 from, engine::Vec3 to);

protected:
    void Start() override;
    void Update() override;
    void StopFiring() override;

private:
    engine::Animation* FiringAnimation() const;
    const parts::LaserMember* laser_;
};

template <class F>
template <class T>
engine::Register<T> BossLaserGunOf<F>::Registration(const parts::LaserMember& member, std::string_view name) {
    using Self = BossLaserGunOf<F>;
    engine::Register<T> r(name.empty() ? member.name : name);
    Self::RegisterCommon(r, member);
    if (member.shotAncestor == 0)
        r.Field("LaserGunFire", &Self::LaserGunFire);
    else
        r.Field("shotAnimation", &Self::shotAnimation);
    if (member.door) r.Field("doorAnimation", &Self::doorAnimation);
    r.Field("laserInterval", &Self::laserInterval)
        .Field("laserEvent", &Self::laserEvent)
        .Field("laserInitialTime", &Self::laserInitialTime)
        .Field("damage", &Self::damage)
        .Op("FireAway", &Self::FireAway)
        .Op("FireLaser", &Self::FireLaser)
        .Op("DisableLaser_JustInCase", &Self::DisableLaser_JustInCase);
    if (member.start != parts::LaserStart::Repeat) r.Op("LaserArrival", &Self::LaserArrival);
    if (member.aims) r.Op("TurnOnPipeColliders", &Self::TurnOnPipeColliders).Op("TargetAndFire", &Self::TargetAndFire);
    return r;
}

}  // namespace mokiri
