#pragma once
// The turret family: a barrel that keeps turning to the plane from the part's first frame, and,
// once its wave wakes, bursts of aimed shots (copies of the bullet template in `bulletPool`),
// faster and longer at higher boss levels. Its row (PartMembers.h) gives the rest.
#include <array>

#include "engine/anim/Animation.h"
#include "game/bosses/parts/BossPart.h"

namespace mokiri {

template <class F>
class BossTurretOf : public BossPartOf<F> {
public:
    /// The firing of a boss level (1 to 3); any other level keeps the initial values.
    struct Level {
        float fireRate, burstDelay;
        int burstLimit;
        float bulletSpeed;
    };
    static constexpr std::array<Level, 3> kLevels{
        {{0.4f, 3.5f, 5, 5.0f}, {0.2f, 2.5f, 5, 10.0f}, {0.2f, 2.5f, 10, 10.0f}}};
    static constexpr double kFirstShot = 1, kFirstShotAfterArrival = 2;
    static constexpr float kTurnPerSecond = 200.0f * 100.0f;  // degrees: in practice a snap
    static constexpr int kDamagePerStage = 10;

    explicit BossTurretOf(const parts::TurretMember& member) : BossPartOf<F>(member), turret_(&member) {
        this->health = 10;
    }
    template <class T>
    static engine::Register<T> Registration(const parts::TurretMember& member, std::string_view name = {});

    engine::Ref<engine::GameObject> turretGun;     // configured: turns, and the shots leave from it
    engine::Ref<engine::GameObject> bulletPool;    // configured: the bullet template is its first child
    engine::Ref<engine::Animation> turretArrival;  // configured on the turrets that arrive
    float fireRate = 0.4f;
    float fireRateCounter = 0;
    int bulletIndex = 0;
    int burstCount = 0;
    int burstLimit = 5;
    bool alreadyInvokedReset = false;
    float burstDelay = 3.5f;
    int damage = 0;  // carried by the shots

    void FireAway();
    void Fire();
    void ResetBurstCount();
    void FireBullet();
    void TargetAndFire();

protected:
    void Start() override;
    void Update() override { TargetAndFire(); }

private:
    const parts::TurretMember* turret_;
};

template <class F>
template <class T>
engine::Register<T> BossTurretOf<F>::Registration(const parts::TurretMember& member, std::string_view name) {
    using Self = BossTurretOf<F>;
    engine::Register<T> r(name.empty() ? member.name : name);
    Self::RegisterCommon(r, member);
    r.Field("turretGun", &Self::turretGun)
        .Field("bulletPool", &Self::bulletPool)
        .Field("fireRate", &Self::fireRate)
        .Field("fireRateCounter", &Self::fireRateCounter)
        .Field("bulletIndex", &Self::bulletIndex)
        .Field("burstCount", &Self::burstCount)
        .Field("burstLimit", &Self::burstLimit)
        .Field("alreadyInvokedReset", &Self::alreadyInvokedReset)
        .Field("burstDelay", &Self::burstDelay)
        .Field("damage", &Self::damage);
    if (member.arrival) r.Field("turretArrival", &Self::turretArrival);
    r.Op("FireAway", &Self::FireAway)
        .Op("Fire", &Self::Fire)
        .Op("ResetBurstCount", &Self::ResetBurstCount)
        .Op("FireBullet", &Self::FireBullet)
        .Op("TargetAndFire", &Self::TargetAndFire);
    return r;
}

}  // namespace mokiri
