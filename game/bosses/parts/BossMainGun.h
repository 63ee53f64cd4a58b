#pragma once
// The main-gun family, always the third wave alone. While asleep the gun comes out every
// `fireInterval` from `initialFire` on, fires a regular volley from its arrival clip and goes
// back in; once woken it stays out, fires its volleys more often and its unique attack (both run
// by the MainGunFireEvent on the same object). Its death kills the boss, unless the player's
// plane is down at that moment: then the gun waits at 0 for the next hit.
#include <array>

#include "engine/anim/Animation.h"
#include "game/bosses/parts/BossPart.h"
#include "game/combat/MainGunFireEvent.h"

namespace mokiri {

template <class F>
class BossMainGunOf : public BossPartOf<F> {
public:
    static constexpr double kInverseDelay = 2, kResetDelay = 2;
    static constexpr double kWokenFirstFire = 2, kFirstUnique = 0.5;
    static constexpr float kWakeClipSpeed = 2;
    /// The unique attack's period by boss level; levels 2 and 3 repeat a waves weapon faster.
    static constexpr std::array<float, 3> kUniquePeriod{2.0f, 7.0f, 7.0f};
    static constexpr std::array<float, 3> kUniqueWavesPeriod{2.0f, 1.5f, 1.0f};
    static constexpr int kStarsMin = 25, kStarsMax = 36;
    static constexpr double kDestroyBossDelay = 0.15;
    static constexpr int kDamagePerStage = 10;

    explicit BossMainGunOf(const parts::MainGunMember& member) : BossPartOf<F>(member), gun_(&member) {
        this->health = 25;
    }
    template <class T>
    static engine::Register<T> Registration(const parts::MainGunMember& member, std::string_view name = {});

    float initialFire = 17.0f, fireInterval = 7.0f;
    engine::Ref<MainGunFireEvent> fireEvent;  // on the same object, found at start
    bool alwaysVisible = false;
    bool fired = false;  // the gun is out
    int regularDamage = 0, uniqueDamage = 0;

    void FireAway();
    void MainGunFire();
    void MainGunInverse();
    void ResetAnimation();
    void FireUniqueWeapon();
    void CanFireAgainRegularAttack();
    void DestroyBoss();
    void TakeDamage(int damage) override;

protected:
    void Start() override;

private:
    /// The boss level, or 0 outside 1 to 3.
    int Level() const;
    engine::Animation* Arrival() const;
    const parts::MainGunMember* gun_;
};

template <class F>
template <class T>
engine::Register<T> BossMainGunOf<F>::Registration(const parts::MainGunMember& member, std::string_view name) {
    using Self = BossMainGunOf<F>;
    engine::Register<T> r(name.empty() ? member.name : name);
    Self::RegisterCommon(r, member);
    r.Field("initialFire", &Self::initialFire)
        .Field("fireInterval", &Self::fireInterval)
        .Field("fireEvent", &Self::fireEvent)
        .Field("alwaysVisible", &Self::alwaysVisible)
        .Field("fired", &Self::fired)
        .Field("regularDamage", &Self::regularDamage)
        .Field("uniqueDamage", &Self::uniqueDamage)
        .Op("FireAway", &Self::FireAway)
        .Op("MainGunFire", &Self::MainGunFire)
        .Op("MainGunInverse", &Self::MainGunInverse)
        .Op("ResetAnimation", &Self::ResetAnimation)
        .Op("FireUniqueWeapon", &Self::FireUniqueWeapon)
        .Op("CanFireAgainRegularAttack", &Self::CanFireAgainRegularAttack)
        .Op("DestroyBoss", &Self::DestroyBoss);
    return r;
}

}  // namespace mokiri
