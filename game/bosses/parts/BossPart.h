#pragma once
// What every boss weapon part does alike, whatever its family: it is hurt by the tag of what
// touches it (beams every 0.1 s while they touch), flashes its hit sprites, keeps its share of
// the boss's health, and at its death spills stars, shows its damage and counts down its wave.
// The family (BossTurret.h, BossLaserGun.h, BossMainGun.h) adds how it fires; the part's row
// (PartMembers.h) adds what it is made of.
//
// A part reaches its boss through its configured reference (`bossPlane`, `bossShip` or
// `bossTank` by its row), typed as the family's boss controller.
#include <array>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/bosses/BossController.h"
#include "game/bosses/parts/PartMembers.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class BossPartOf : public engine::Component {
public:
    using Boss = typename F::Boss;

    static constexpr double kHitFlash = 0.1;              // seconds the hit sprites show
    static constexpr double kBeamTick = 0.1;              // between two hits of a touching beam
    static constexpr int kStarsMin = 10, kStarsMax = 21;  // a part's burst, maximum excluded

    explicit BossPartOf(const parts::PartMember& member) : member_(&member) {}
    const parts::PartMember& Member() const { return *member_; }

    std::array<engine::Ref<engine::GameObject>, parts::kArtCount> art;  // only the row's are configured
    engine::Ref<Boss> boss;                                             // configured
    engine::Ref<engine::GameObject> wholeParent;                        // configured
    int health = 0;
    bool continuousDamage = false;  // a beam of the player is touching the part
    bool leftWing = false;          // configured on wing parts: the wing it counts down

    /// Turrets and laser guns share the hit with the boss and die when their share is gone;
    /// the main gun has rules of its own.
    virtual void TakeDamage(int damage);
    void HideTurret() { ShowWhole(false); }
    void ShowTurret() { ShowWhole(true); }
    engine::Routine Hit();
    engine::Routine DoContinuousDamage(int damage, engine::Ref<engine::GameObject> toucher);

    engine::GameObject* ArtObject(parts::Art a) const { return art[static_cast<std::size_t>(a)].Get(); }
    bool Destroyed() const { return destroyed_; }

protected:
    /// The fields and operations every part registers: its row's art, its boss under the row's
    /// name, `wholeParent`, `health`, `continuousDamage`.
    template <class T>
    static void RegisterCommon(engine::Register<T>& r, const parts::PartMember& member);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider&) override { continuousDamage = false; }

    /// The boss field this part copies its health from (null without a boss).
    int* HealthSource() const;
    /// The part's own 2D collider, switched.
    void EnableCollider(bool enabled);
    /// Hit sound and flash.
    void ShowHit();
    /// Spills `min` to `max` − 1 stars where the part is.
    void SpillStars(int min, int max) const;
    void ShowHits(bool shown) const;
    void Apply(parts::ArtStep step) const;
    /// Turrets and laser guns: the part and the boss both lose the hit, the boss no more than the
    /// part still had. True while the part lives.
    bool TakeShare(int damage);
    /// Turrets and laser guns: what a death shows and counts, the family's StopFiring among it.
    void Die();
    /// The family's part of a death. A dead part's parent is hidden, but delayed calls outlive
    /// that: none may fire again. Laser guns also retract their beam.
    virtual void StopFiring() { this->CancelInvoke(); }

    bool destroyed_ = false;

private:
    void ShowWhole(bool shown);
    void WingDeath();
    void CountDownWave();

    const parts::PartMember* member_;
};

template <class F>
template <class T>
void BossPartOf<F>::RegisterCommon(engine::Register<T>& r, const parts::PartMember& member) {
    using Self = BossPartOf<F>;
    for (parts::Art a : member.art)
        r.template FieldBy<engine::Ref<engine::GameObject>>(
            parts::kArtNames[static_cast<std::size_t>(a)],
            [a](T& t) -> engine::Ref<engine::GameObject>& { return t.art[static_cast<std::size_t>(a)]; });
    r.Field(member.bossField, &Self::boss)
        .Field("wholeParent", &Self::wholeParent)
        .Field("health", &Self::health)
        .Field("continuousDamage", &Self::continuousDamage);
    if (member.wingArt) r.Field("leftWing", &Self::leftWing);
    r.Op("TakeDamage", &Self::TakeDamage)
        .Op("HideTurret", &Self::HideTurret)
        .Op("ShowTurret", &Self::ShowTurret)
        .Op("Hit", &Self::Hit);
}

}  // namespace mokiri
