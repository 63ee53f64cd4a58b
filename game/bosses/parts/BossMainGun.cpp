/*
 * Runs the main gun through a sleeping cycle, a woken phase and the death that ends the boss.
 * Asleep, MainGunFire brings the gun out, MainGunInverse plays the same clip backwards and
 * ResetAnimation prepares it for the next round. FireAway replaces that cycle with faster timers
 * and leaves the gun out. The shots go through the MainGunFireEvent on the same object, whose
 * dontFire flag mutes the clip's own request for a volley. TakeDamage lowers the gun and the boss
 * together, so both reach 0 with the same hit.
 */
#include "game/bosses/parts/BossMainGun.h"

#include "engine/reflect/Expected.h"
#include "game/bosses/BossController.h"
#include "game/bosses/parts/MainGuns.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

using engine::GameObject;

namespace {
const engine::ExpectedOperation<MainGun> kMainGunFire{"MainGunFire"};
const engine::ExpectedOperation<MainGun> kMainGunInverse{"MainGunInverse"};
const engine::ExpectedOperation<MainGun> kResetAnimation{"ResetAnimation"};
const engine::ExpectedOperation<MainGun> kFireUniqueWeapon{"FireUniqueWeapon"};
const engine::ExpectedOperation<MainGun> kDestroyBoss{"DestroyBoss"};
const engine::Expected kArrivalClips[] = {
    {engine::NameKind::ClipName, parts::kMainGun.arrivalClip},
    {engine::NameKind::ClipName, parts::kShipMainGun.arrivalClip},
    {engine::NameKind::ClipName, parts::kTankMainGun.arrivalClip},
};
}  // namespace

template <class F>
int BossMainGunOf<F>::Level() const {
    const auto* b = this->boss.Get();
    const int level = b ? b->bossLevel : 0;
    // Callers index their tables with level - 1, so anything outside 1 to 3 becomes 0 and they
    // skip the lookup. Level 3 reads index 2; level 4 reads nothing.
    return level >= 1 && level <= 3 ? level : 0;
}

template <class F>
engine::Animation* BossMainGunOf<F>::Arrival() const {
    return this->gameObject().template GetComponent<engine::Animation>();
}

template <class F>
void BossMainGunOf<F>::Start() {
    const int stage = F::Level::currentStage;
    fireEvent.Reset(this->gameObject().template GetComponent<MainGunFireEvent>());
    MainGunFireEvent* event = fireEvent.Get();
    const int level = Level();
    if (event) event->numberOfAttacks = level ? gun_->volleyShots[static_cast<std::size_t>(level - 1)] : 1;
    if (const int* from = this->HealthSource()) this->health = *from;
    this->InvokeRepeating(kMainGunFire, initialFire, fireInterval);
    // On stage 3 this is 30 plus the member's bonus. A member without a unique bonus keeps the
    // uniqueDamage it already had.
    regularDamage = kDamagePerStage * stage + gun_->regularBonus;
    if (gun_->uniqueBonus) uniqueDamage = kDamagePerStage * stage + gun_->uniqueBonus;
    if (event) {
        event->regularDamage = regularDamage;
        event->uniqueDamage = uniqueDamage;
    }
}

// ---------------------------------------------------------------- asleep: out and back in

template <class F>
void BossMainGunOf<F>::MainGunFire() {
    MainGunFireEvent* event = fireEvent.Get();
    // Once woken the gun is already out, so it fires directly and the clip is left alone.
    if (event && event->thirdWaveEnabled) {
        event->Fire();
        return;
    }
    // The volley is asked for by the arrival clip's event.
    fired = true;
    if (engine::Animation* arrival = Arrival(); arrival && !arrival->IsPlaying()) arrival->Play();
    // With the default times the gun comes out at 17 s, starts back at 19 s, is reset at 21 s and
    // comes out again at 24 s. An interval under 4 s would let the reset fall into the next round.
    if (!alwaysVisible) this->Invoke(kMainGunInverse, kInverseDelay);
}

template <class F>
void BossMainGunOf<F>::MainGunInverse() {
    if (MainGunFireEvent* event = fireEvent.Get()) event->dontFire = true;  // the way back fires nothing
    if (engine::Animation* arrival = Arrival())
        if (engine::AnimationState* clip = arrival->State(gun_->arrivalClip)) {
            // Set to the end first, since the clip runs backwards from here.
            clip->SetTime(clip->Length());
            clip->SetSpeed(-1);
            arrival->Play(gun_->arrivalClip);
        }
    this->Invoke(kResetAnimation, kResetDelay);
    fired = false;
}

template <class F>
void BossMainGunOf<F>::ResetAnimation() {
    if (MainGunFireEvent* event = fireEvent.Get()) event->dontFire = false;
    if (engine::Animation* arrival = Arrival())
        if (engine::AnimationState* clip = arrival->State(gun_->arrivalClip)) {
            // Undoes the reversed state; otherwise the next arrival would start from the wrong end
            // and run backwards.
            clip->SetTime(0);
            clip->SetSpeed(1);
        }
}

// Lifts the mute that FireAway sets. That path cancels the timers leading to ResetAnimation only
// if the return has not begun, so it needs this separate way to clear the flag.
template <class F>
void BossMainGunOf<F>::CanFireAgainRegularAttack() {
    if (MainGunFireEvent* event = fireEvent.Get()) event->dontFire = false;
}

// ---------------------------------------------------------------- woken: the third wave

template <class F>
void BossMainGunOf<F>::FireAway() {
    MainGunFireEvent* event = fireEvent.Get();
    if (event) event->thirdWaveEnabled = true;
    if (!fired) {
        // Coming out now: the volley its clip asks for on the way is skipped once.
        if (event) event->dontFire = true;
        if (engine::Animation* arrival = Arrival(); arrival && !arrival->IsPlaying())
            if (engine::AnimationState* clip = arrival->State(gun_->arrivalClip)) {
                clip->SetTime(0);
                clip->SetSpeed(kWakeClipSpeed);
                arrival->Play(gun_->arrivalClip);
            }
    }
    const int level = Level();
    // The old repeat must go before the new one is set, or both would keep firing side by side.
    this->CancelInvoke(kMainGunFire);
    initialFire = static_cast<float>(kWokenFirstFire);
    if (level) fireInterval = gun_->thirdWaveFire[static_cast<std::size_t>(level - 1)];
    this->InvokeRepeating(kMainGunFire, kWokenFirstFire, fireInterval);
    if (event) event->numberOfAttacks = 1;
    // Drops a return already scheduled, while alwaysVisible keeps MainGunFire from scheduling
    // another.
    this->CancelInvoke(kMainGunInverse);
    alwaysVisible = true;
    float period = fireInterval;
    if (level) {
        const bool waves = event && event->HasWavesWeapon();
        // At level 2 the unique attack repeats every 7 s, or every 1.5 s with a waves weapon.
        // Level 0 has no table entry and uses fireInterval.
        period = (waves ? kUniqueWavesPeriod : kUniquePeriod)[static_cast<std::size_t>(level - 1)];
    }
    this->InvokeRepeating(kFireUniqueWeapon, kFirstUnique, period);
    if (event && level >= 2) event->numberOfAttacksUnique = 1;
}

template <class F>
void BossMainGunOf<F>::FireUniqueWeapon() {
    MainGunFireEvent* event = fireEvent.Get();
    if (!event) return;
    if (const auto* b = this->boss.Get()) event->bossLevel = b->bossLevel;
    event->UniqueFire();
}

// ---------------------------------------------------------------- damage and death

template <class F>
void BossMainGunOf<F>::TakeDamage(int d) {
    if (this->destroyed_) return;
    auto* b = this->boss.Get();
    // A gun at 25 hit for 10 drops to 15 and the boss loses 10 as well. A gun at 10 hit for 15
    // stops at 0 and the boss is set to 0 too, whatever it had left.
    if (this->health <= d) {
        this->health = 0;
        if (b) b->health = 0;
    } else {
        this->health -= d;
        if (b) b->health -= d;
    }
    if (b) b->SetHealthBar();
    // The boss does not die while the player is down: the next hit after the revival kills it.
    if (this->health > 0 || F::Plane::health < 1) {
        this->ShowHit();
        return;
    }
    // Set before the rest so that later hits return at the top and the death runs once.
    this->destroyed_ = true;
    this->SpillStars(kStarsMin, kStarsMax);
    this->continuousDamage = false;
    this->ShowHits(false);
    this->CancelInvoke(kFireUniqueWeapon);
    this->EnableCollider(false);
    for (parts::ArtStep step : this->Member().death) this->Apply(step);
    MainGunFireEvent* event = fireEvent.Get();
    if (event) event->TurnOffLasers();
    this->Apply({parts::Art::explosion, parts::Show::ObjectOn});
    if (auto* plane = F::Plane::Instance()) plane->invincible = true;  // for the rest of the fight
    // The short delay lets the explosion show before the boss is told to go.
    this->Invoke(kDestroyBoss, kDestroyBossDelay);
    this->CancelInvoke(kMainGunFire);
    if (event) event->DisableUniqueWeapon();
}

template <class F>
void BossMainGunOf<F>::DestroyBoss() {
    if (auto* b = this->boss.Get()) b->DestroyBoss();
}

template class BossMainGunOf<MainFlight>;
template class BossMainGunOf<TutorialFlight>;

namespace {
const auto kRegisterMainGun = MainGun::Registration<MainGun>(parts::kMainGun);
const auto kRegisterShipMainGun = ShipMainGun::Registration<ShipMainGun>(parts::kShipMainGun);
const auto kRegisterTankMainGun = TankMainGun::Registration<TankMainGun>(parts::kTankMainGun);
}  // namespace

}  // namespace mokiri
