#pragma once
// A shootable goblin unit that is not a boss. Its health and the damage of its bullets are fixed
// when its life starts, from the player's weapon levels, its category and kind, the best stage
// the player has reached and the current stage. It takes damage by the tag of what touches it
// (beams keep hurting while they touch), flashes on every hit it survives, and on death plays
// its sound and its parent's "Death" clip, pays score, scatters stars and counts towards the
// next power-up. An armed unit fires from the shared enemy bullet pool while it is on screen.
// Units are moved by their waves and clips, never by this component.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/combat/EnemyTables.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class EnemyOf : public engine::Component {
public:
    using Unit = typename F::Unit;
    static engine::Register<Unit> Registration(std::string_view name);

    /// The next child of the shared bullet pool, shared by every unit of the family.
    static inline int bulletIndex = 0;

    static constexpr float kFireRate = 1.75f;    // seconds between shots
    static constexpr float kScreenReach = 22;    // units from the camera's height
    static constexpr int kShieldDamage = 5000;   // always destroys
    static constexpr double kFlashTime = 0.1;    // the white hit overlay
    static constexpr double kBeamTick = 0.1;     // between two hits of a beam
    static constexpr double kLaughDelay = 0.5;   // after the kamikaze's start
    static constexpr int kMaxStars = 4;          // per kill
    static constexpr float kStarScatter = 2.0f;  // around the unit, each axis
    static constexpr float kStarDepth = -45, kPowerUpDepth = -46;

    engine::Ref<engine::GameObject> thisEnemy;
    int damage = 0;  // carried by each bullet this unit fires
    int health = 0;
    bool HasGun = false;  // configured
    int currentMaxStage = 1;
    bool canShoot = false;
    engine::Ref<engine::GameObject> enemyBulletPool;
    engine::Ref<engine::GameObject> mainCameraTransform;
    float fireRate = kFireRate;
    float fireRateCounter = 0;
    // The category and the kind in the category's own field (configured).
    EnemyType TypeOfEnemy = EnemyType::AirBasic;
    AirBasic AirBasicReference = AirBasic::AirBasic1StraighForward;
    AirIntermediate AirIntermediateReference = AirIntermediate::AirIntermediate1Fireballs;
    AirAdvanced AirAdvancedReference = AirAdvanced::AirAdvanced1Tesla;
    GroundAndWaterStatic GroundAndWaterStaticReference = GroundAndWaterStatic::TankStatic;
    GroundAndWaterMobile GroundAndWaterMobileReference = GroundAndWaterMobile::TankMobile;
    bool continuousDamage = false;
    /// The death steps have run. A wreck whose collider still takes hits must not pay its score,
    /// stars and power-up count again, so a dead unit ignores damage (health 0 alone cannot tell:
    /// a hit of exactly the remaining health leaves a living unit at 0).
    bool dead = false;

    void TakeDamage(int damage);
    void FireBullet();
    void GoblinKamikazaLaugh();
    void CoinsOnDeath();
    void CollectableOnDeath();
    engine::Routine DoContinuousDamage(int damage);
    engine::Routine Flash();

    /// Starts the unit's life again, as for a unit laid anew on a reused terrain piece: its
    /// object shown again, the parent's "Death" pose undone, fresh health, no shooting until it
    /// is seen again.
    void Revive();

    /// The kind value in the field of the unit's own category.
    int Kind() const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

private:
    void StartOfLife();
    void Die();
    void CountTowardsPowerUp();
    float CameraHeight() const;
    bool IsHelicopter() const;
    bool lifeStarted_ = false;
};

class Enemy final : public EnemyOf<MainFlight> {};

}  // namespace mokiri
