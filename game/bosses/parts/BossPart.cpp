/*
 * Turns contacts with the player's weapons into damage and carries a part from its first hit to
 * its death. OnTriggerEnter picks the damage by tag and calls TakeDamage, once for bullets, blades
 * and bombs or repeatedly for beams. TakeShare lowers the part and the boss, then either ShowHit
 * flashes the part or Die removes it. Die also counts down the wing and the wave on the shared
 * boss, and the last part of a wave wakes the next one. The destroyed_ flag keeps a dead part from
 * being hit or counted again.
 */
#include "game/bosses/parts/BossPart.h"

#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Renderer.h"
#include "game/bosses/BossController.h"
#include "game/bosses/BossStars.h"
#include "game/flight/FlightFamilies.h"
#include "game/services/SoundManager.h"

namespace mokiri {

using engine::GameObject;
using parts::Art;
using parts::Show;

namespace {
const engine::Expected kPlayerBullet{engine::NameKind::Tag, "PlayerBullet"};
const engine::Expected kWingBullet{engine::NameKind::Tag, "WingBullet"};
const engine::Expected kSideBullet{engine::NameKind::Tag, "SideBullet"};
const engine::Expected kLaser{engine::NameKind::Tag, "Laser"};
const engine::Expected kTesla{engine::NameKind::Tag, "Tesla"};
const engine::Expected kBlades{engine::NameKind::Tag, "Blades"};
const engine::Expected kBomb{engine::NameKind::Tag, "Bomb"};

void SetRenderer(GameObject* o, bool on) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::Renderer>()) r->SetEnabled(on);
}

/// A hit sprite is its renderer, or its whole object where it has none of its own.
void ShowSprite(GameObject* o, bool shown) {
    if (!o) return;
    if (auto* r = o->GetComponent<engine::Renderer>())
        r->SetEnabled(shown);
    else
        o->SetActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- contacts

template <class F>
void BossPartOf<F>::OnTriggerEnter(engine::Collider& other) {
    using Plane = typename F::Plane;
    if (destroyed_) return;
    GameObject& o = other.gameObject();
    const std::string& tag = o.Tag();
    // Bullets are switched off by their hit, while blades and bombs pass false and stay active to
    // touch other parts.
    auto once = [&](int d, bool spent) {
        if (spent) o.SetActive(false);
        TakeDamage(d);
    };
    auto beam = [&](int d) {
        // Set before the routine starts, because its loop tests the flag first.
        continuousDamage = true;
        StartRoutine(DoContinuousDamage(d, engine::Ref<GameObject>(&o)), "DoContinuousDamage");
    };
    if (tag == kPlayerBullet)
        once(Plane::mainGunDamage, true);
    else if (tag == kWingBullet)
        once(Plane::wingGunDamage, true);
    else if (tag == kSideBullet)
        once(Plane::sideGunDamage, true);
    else if (tag == kLaser)
        beam(Plane::laserDamage);
    else if (tag == kTesla)
        beam(Plane::teslaDamage);
    else if (tag == kBlades)
        once(Plane::bladesDamage, false);
    else if (tag == kBomb)
        once(Plane::bombDamage, false);
}

template <class F>
engine::Routine BossPartOf<F>::DoContinuousDamage(int d, engine::Ref<GameObject> toucher) {
    while (continuousDamage) {
        // A beam that was destroyed or switched off ends the damage here. Die clears the same
        // flag, which stops the loop at its next check.
        if (!toucher || !toucher->ActiveInHierarchy()) {
            continuousDamage = false;
            co_return;
        }
        TakeDamage(d);
        co_await engine::Wait(kBeamTick);
    }
}

// ---------------------------------------------------------------- hits

template <class F>
engine::Routine BossPartOf<F>::Hit() {
    ShowHits(true);
    co_await engine::Wait(kHitFlash);
    ShowHits(false);
}

template <class F>
void BossPartOf<F>::ShowHits(bool shown) const {
    for (Art a : member_->hits) ShowSprite(ArtObject(a), shown);
}

template <class F>
void BossPartOf<F>::ShowHit() {
    PlayCue(Cue::Play_BossTurretHit);
    StartRoutine(Hit(), "Hit");
}

template <class F>
void BossPartOf<F>::ShowWhole(bool shown) {
    if (GameObject* whole = wholeParent.Get(); whole && whole->ActiveSelf() != shown) whole->SetActive(shown);
}

// ---------------------------------------------------------------- health

template <class F>
int* BossPartOf<F>::HealthSource() const {
    Boss* b = boss.Get();
    if (!b) return nullptr;
    const parts::HealthFrom& from = member_->health;
    // A pointer to a member chooses which health field of the boss this part reads. If the name of
    // wholeParent contains the mark, the marked field is used instead. The result points into the
    // boss, so it must not outlive it.
    int BossPartHealths::*field = from.field;
    if (!from.nameMark.empty() && wholeParent && wholeParent->Name().find(from.nameMark) != std::string::npos)
        field = from.marked;
    return &(static_cast<BossPartHealths&>(*b).*field);
}

template <class F>
void BossPartOf<F>::TakeDamage(int d) {
    if (destroyed_) return;
    if (TakeShare(d))
        ShowHit();
    else
        Die();
}

template <class F>
bool BossPartOf<F>::TakeShare(int d) {
    Boss* b = boss.Get();
    // The boss loses only what the part still had; the part itself may drop below 0.
    const int lost = health <= d ? health : d;
    health -= d;
    if (b) {
        b->health -= lost;
        b->SetHealthBar();
    }
    // Exactly 0 counts as dead.
    return health > 0;
}

template <class F>
void BossPartOf<F>::EnableCollider(bool enabled) {
    if (auto* collider = gameObject().template GetComponent<engine::Collider>()) collider->SetEnabled(enabled);
}

template <class F>
void BossPartOf<F>::SpillStars(int min, int max) const {
    BossStars* stars = BossStars::Instance();
    if (!stars) return;
    // GenerateCoins takes no position, so it has to be set on the shared object beforehand.
    stars->spawnPosition = gameObject().Position();
    stars->GenerateCoins(min, max);
}

// ---------------------------------------------------------------- death

template <class F>
void BossPartOf<F>::Apply(parts::ArtStep step) const {
    GameObject* o = ArtObject(step.art);
    if (!o) return;
    switch (step.show) {
        case Show::RendererOn: SetRenderer(o, true); break;
        case Show::RendererOff: SetRenderer(o, false); break;
        case Show::ObjectOn: o->SetActive(true); break;
        case Show::ObjectOff: o->SetActive(false); break;
        case Show::ParentOn:
            if (GameObject* parent = o->Parent()) parent->SetActive(true);
            break;
    }
}

template <class F>
void BossPartOf<F>::Die() {
    // Set first, so a contact during the steps below cannot start a second death.
    destroyed_ = true;
    PlayCue(Cue::Play_BossTurretExplosion);
    SpillStars(kStarsMin, kStarsMax);
    continuousDamage = false;
    ShowHits(false);
    StopFiring();
    EnableCollider(false);
    // Done before the art steps, so a step that switches a parent on has the last word.
    if (GameObject* parent = gameObject().Parent()) parent->SetActive(false);
    for (parts::ArtStep step : member_->death) Apply(step);
    Apply({Art::explosion, Show::ObjectOn});
    if (member_->wingArt) WingDeath();
    CountDownWave();
    // These steps wait until the wave is counted, so they apply on top of whatever waking the next
    // wave changed.
    if (member_->wingArt)
        for (parts::ArtStep step : member_->wingArt->afterWave) Apply(step);
}

template <class F>
void BossPartOf<F>::WingDeath() {
    Boss* b = boss.Get();
    if (!b) return;
    int& left = leftWing ? b->leftWingCount : b->rightWingCount;
    // With two parts left the first death gives 1 and returns; the second gives 0 and goes on to
    // damage the wing.
    if (--left != 0) return;
    const parts::WingArt& wing = *member_->wingArt;
    auto swap = [this](parts::ArtSwap s) {
        GameObject* intact = ArtObject(s.intact);
        if (!intact || !intact->ActiveSelf()) return false;
        intact->SetActive(false);
        if (GameObject* damaged = ArtObject(s.damaged)) damaged->SetActive(true);
        return true;
    };
    // An intact wing that is missing or already inactive ends it here, so the smaller swaps happen
    // only along with the wing itself.
    if (!swap(wing.wing)) return;
    for (parts::ArtSwap s : wing.swaps) swap(s);
}

template <class F>
void BossPartOf<F>::CountDownWave() {
    Boss* b = boss.Get();
    // The count drops only when there is a boss. In a wave of three parts the third death reaches
    // 0 and wakes the next wave; a part of neither the first nor the second wave wakes nothing.
    if (!b || --b->currentWave != 0) return;
    if (member_->wave == parts::Wave::First)
        b->EnableSecondWave();
    else if (member_->wave == parts::Wave::Second)
        b->EnableThirdWave();
}

// Both flight families are instantiated here because the template's bodies are not in the header.
template class BossPartOf<MainFlight>;
template class BossPartOf<TutorialFlight>;

}  // namespace mokiri
