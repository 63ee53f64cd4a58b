#pragma once
// An enemy that fires a laser beam when its clip says so: the beam's clip "LaserLaunch" runs out,
// stays `LaserDuration` seconds, then runs backwards to retract it, and is readied for the next
// shot a further `LaserDuration` + 1 seconds later. The beam itself is content (layer
// "EnemyBullet", tag "Laser", an EnemyDamage): the plane takes its damage while touching it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class FireLaserEvent : public engine::Component {
public:
    /// After the retraction starts, the clip is reset this much later than the beam stayed out.
    static constexpr float kResetMargin = 1;

    engine::Ref<engine::GameObject> Laser;  // configured: the beam object with its Animation
    float LaserDuration = 2.0f;             // seconds the beam stays out
    bool dontInvertLaser = true;            // false: the clip is only turned round, not played
    bool laserShooting = false;

    void FireLaser();
    void LaserInverse();
    void ResetAnimation();
};

}  // namespace mokiri
