#pragma once
// The player plane's state: the class-wide profile (stars, score, upgrade levels and what they
// derive) that lives for the whole program run, and the plane object's flight state: bars,
// damaged look, power-ups, contacts, damage, destruction and revival.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"
#include "game/flight/PlaneTables.h"
#include "game/flight/Upgrades.h"

namespace engine {
class Animation;
class Animator;
class Collider;
class Image;
class Text;
}  // namespace engine

namespace mokiri {

template <class F>
class MokiriPlaneOf : public engine::Component {
public:
    using Plane = typename F::Plane;
    using Controller = typename F::Controller;

    // ---- the profile (class-wide, one set per family)
    static inline int stars = 0, score = 0, highScore = 0;
    static inline UpgradeLevels levels{};
    static inline int health = 0, armor = 0, healthStart = 0, armorStart = 0;
    static inline int mainGunDamage = 0, wingGunDamage = 0, sideGunDamage = 0;
    static inline int bombDamage = 0, teslaDamage = 0, laserDamage = 0, bladesDamage = 0;
    static inline float magnetDuration = 0, shieldDuration = 0, doubleStarsDuration = 0;
    static inline float bombRadius = 5.0f, teslaDuration = 3.0f, laserDuration = 5.0f, bladesDuration = 7.0f;
    static inline WeaponCounts weaponPrice = Plane::kTables.weaponPrices;
    static inline WeaponCounts weaponNumber{};
    static inline int enemyLevelIndex = 0;
    static inline std::vector<int> collectables;
    static inline int collectableNumber = 0, enemiesKilledFromLastCollectable = 0;
    static inline int lastGeneratedCollectable = 0, generatedCollectable = 0;
    static inline int numberOfKills = 0, allowedKeepPlayingNumber = 1;

    /// The family's tables; a family's plane class may declare its own `kTables` to hide these.
    static constexpr tables::PlaneTables kTables = tables::kMainPlaneTables;

    // Fixed contact damages.
    static constexpr int kMeteorDamage = 750;
    static constexpr int kMineDamage = 100;
    static constexpr int kRammingCap = 500;
    static constexpr int kRammedEnemyDamage = 5000;  // always destroys the enemy
    static constexpr float kMaceFactor = 0.15f;      // × stage × health of level 1
    static constexpr int kPowerUpPercent = 25;
    static constexpr float kDangerFill = 0.1f;

    static Plane* Instance();
    /// Fields and operations of both families, for each plane class's own registration.
    static engine::Register<Plane> Registration(std::string_view name);

    static int& Level(Upgrade u) { return levels[u]; }

    void TakeDamage(int damage);
    void AddScore(int numberToAdd);
    void AddStars(int numberOfStarsToAdd) { stars = tables::AddCount(stars, numberOfStarsToAdd); }
    void TakeAwayStars(int numberOfStarsToTake);
    void AddHealth(int healthToAdd);
    void AddArmor(int armorToAdd);
    void AddHealthPercent(int percent);
    void AddArmorPercent(int percent);
    void SetHealthBar();
    void SetArmorBar();
    void NewPlane();
    void SavePlaneState();
    /// Writes the stars-and-weapons string alone and saves (what a stage clear keeps).
    static void SaveStarsAndWeapons();
    void InitialisePlaneState();
    int CalculateEnemyIndex() const;
    void GenerateCollectableList();
    engine::Routine MoveCameraSlowly(float time);
    engine::Routine Hit();
    engine::Routine DoContinuousDamage(int damage, engine::Ref<engine::GameObject> beam);
    void TurnOffShieldAnimation() { TurnOffPowerUp(PowerUp::Shield); }
    void TurnOffMagnetAnimation() { TurnOffPowerUp(PowerUp::Magnet); }
    void TurnOffDoubleStarsAnimation() { TurnOffPowerUp(PowerUp::DoubleStars); }

    /// Contacts of the plane's collider (it sits on the plane root; the controller passes them on).
    void ContactEnter(engine::Collider& other);
    void ContactExit(engine::Collider& other);

    /// Health, armor, damages and durations from the current levels.
    static void DeriveFromLevels();
    /// The new-profile defaults of a first run.
    static void ResetProfile();

    // ---- the plane object
    engine::Ref<engine::GameObject> shield, magnet;
    bool shieldActive = false, magnetActive = false, doubleStarsActive = false;
    engine::Ref<engine::Animator> indicatorShield, indicatorMagnet, indicatorDoubleStars, dangerZone;
    bool dangerZoneBlinking = false;
    engine::Ref<engine::Image> mokiriHealthBar, mokiriArmorBar;
    engine::Ref<engine::Text> healthText, armorText, scoreText;
    float healthFillRate = 0, armorFillRate = 0;
    engine::Ref<engine::GameObject> damagedPlaneHolder;
    int damagedState = 0, lastDamagedState = -1;
    engine::Ref<engine::Animation> mokiriPlaneAnimation;
    engine::Ref<engine::GameObject> planeHit;  // configured
    int maceDamage = 0;
    bool continuousDamage = false;
    bool invincible = false;

protected:
    void Awake() override;
    void Start() override;

private:
    void Destroyed();
    void CollectStar(engine::GameObject& star);
    bool CollectPowerUp(engine::GameObject& pickup);
    void StartPowerUp(PowerUp p);
    void TurnOffPowerUp(PowerUp p);
    bool& PowerUpActive(PowerUp p);
    engine::GameObject* PowerUpObject(PowerUp p) const;
    engine::Animator* PowerUpIndicator(PowerUp p) const;
    void ApplyDamagedLook(int stage);
    void ShowScore();
    engine::Routine PowerUpEnds(PowerUp p);
};

class MokiriPlane final : public MokiriPlaneOf<MainFlight> {};

}  // namespace mokiri
