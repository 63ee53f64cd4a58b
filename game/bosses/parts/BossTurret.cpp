/*
 * Aims the boss turrets and fires them in repeating bursts. Start takes damage, health and firing
 * rhythm from the stage, the row and the boss level; it has to run before FireAway, which hands
 * fireRate to the repeating timer. From then on Fire either sends off a shot through FireBullet or
 * books one ResetBurstCount, while TargetAndFire turns the barrel independently of both.
 * burstCount and alreadyInvokedReset are the state the timed calls share.
 */
#include "game/bosses/parts/BossTurret.h"

#include "engine/core/Clone.h"
#include "engine/reflect/Expected.h"
#include "engine/time/Time.h"
#include "game/bosses/BossController.h"
#include "game/bosses/parts/Turrets.h"
#include "game/combat/Aim.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

using engine::GameObject;

namespace {
// Typed on SmallWingTurret but passed for every turret: Registration gives each turret class the
// same operation names.
const engine::ExpectedOperation<SmallWingTurret> kFire{"Fire"};
const engine::ExpectedOperation<SmallWingTurret> kResetBurstCount{"ResetBurstCount"};
}  // namespace

template <class F>
void BossTurretOf<F>::Start() {
    using Shot = typename F::BossShot;
    // Set before the level check, so shots carry damage even without a boss; stage 3 with a bonus
    // of 20 gives 50.
    damage = kDamagePerStage * F::Level::currentStage + turret_->damageBonus;
    const auto* b = this->boss.Get();
    const int level = b ? b->bossLevel : 0;
    if (level < 1 || level > static_cast<int>(kLevels.size())) return;
    const Level& l = kLevels[static_cast<std::size_t>(level - 1)];
    if (const int* from = this->HealthSource()) this->health = *from;
    fireRate = l.fireRate;
    burstDelay = l.burstDelay;
    burstLimit = l.burstLimit;
    // The speed belongs to the shot type, not to this turret, so the last Start to run sets it for
    // the whole flight.
    Shot::speed = l.bulletSpeed;
}

template <class F>
void BossTurretOf<F>::TargetAndFire() {
    GameObject* gun = turretGun.Get();
    const auto* plane = F::Controller::Instance();
    if (!gun || !plane) return;
    engine::Vec3 e = gun->EulerAngles();
    e.z = aim::StepTowards(e.z, aim::DownAt(gun->Position(), plane->gameObject().Position()),
                           kTurnPerSecond * engine::Time::DeltaTime());
    gun->SetEulerAngles(e);
}

template <class F>
void BossTurretOf<F>::FireAway() {
    if (turret_->arrival) {
        if (engine::Animation* arrival = turretArrival.Get()) arrival->Play();
        this->InvokeRepeating(kFire, kFirstShotAfterArrival, fireRate);
    } else {
        this->InvokeRepeating(kFire, kFirstShot, fireRate);
    }
}

template <class F>
void BossTurretOf<F>::Fire() {
    fireRateCounter = 0;
    // At level 1 without an arrival, shots leave at about 1.0, 1.4, 1.8, 2.2 and 2.6 s; the call
    // at 3.0 s books the reset for 6.5 s, and the next burst opens at 6.6 s.
    if (burstCount < burstLimit) {
        FireBullet();
        ++burstCount;
    } else if (!alreadyInvokedReset) {
        // The timer keeps calling during the pause; the flag stops each of those calls from
        // booking another reset.
        this->Invoke(kResetBurstCount, burstDelay);
        alreadyInvokedReset = true;
    }
}

template <class F>
void BossTurretOf<F>::ResetBurstCount() {
    if (burstCount < burstLimit) return;
    burstCount = 0;
    alreadyInvokedReset = false;
}

template <class F>
void BossTurretOf<F>::FireBullet() {
    const GameObject* pool = bulletPool.Get();
    if (!pool || pool->ChildCount() == 0) return;
    if (bulletIndex < 0 || static_cast<std::size_t>(bulletIndex) >= pool->ChildCount()) bulletIndex = 0;
    GameObject* copy = engine::Clone(*pool->Child(static_cast<std::size_t>(bulletIndex)));
    if (auto* carried = copy->GetComponent<typename F::Damage>()) carried->damage = damage;
    auto* shot = copy->GetComponent<typename F::BossShot>();
    // A template that is not resting is copied as it is and left where the copy appeared.
    if (!shot || !shot->available) return;
    shot->available = false;
    shot->damage = damage;
    if (const GameObject* gun = turretGun.Get()) copy->SetPosition(gun->Position());
    shot->FireBullet();
}

// The member bodies live in this source file, so a further flight needs its own instantiation here
// to link.
template class BossTurretOf<MainFlight>;
template class BossTurretOf<TutorialFlight>;

namespace {
const auto kRegisterSmallWingTurret = SmallWingTurret::Registration<SmallWingTurret>(parts::kSmallWingTurret);
const auto kRegisterWingTurret = WingTurret::Registration<WingTurret>(parts::kWingTurret);
const auto kRegisterBottomTurret = BottomTurret::Registration<BottomTurret>(parts::kBottomTurret);
const auto kRegisterMiddleTurret = MiddleTurret::Registration<MiddleTurret>(parts::kMiddleTurret);
const auto kRegisterTopTurret = TopTurret::Registration<TopTurret>(parts::kTopTurret);
const auto kRegisterBottomTurretTank = BottomTurretTank::Registration<BottomTurretTank>(parts::kBottomTurretTank);
const auto kRegisterMiddleTurretTank = MiddleTurretTank::Registration<MiddleTurretTank>(parts::kMiddleTurretTank);
const auto kRegisterTopTurretTank = TopTurretTank::Registration<TopTurretTank>(parts::kTopTurretTank);
}  // namespace

}  // namespace mokiri
