#pragma once
// The enemy categories and kinds, and the tables an enemy's health is made of: per category one
// table per player weapon (indexed by that weapon's level) and one kind bonus per kind.
#include <array>
#include <cstddef>
#include <span>

#include "game/flight/PlaneTables.h"
#include "game/flight/Upgrades.h"

namespace mokiri {

enum class EnemyType : int {
    AirBasic,
    AirIntermediate,
    AirAdvanced,
    GroundAndWaterStatic,
    GroundAndWaterMobile,
};
inline constexpr std::size_t kEnemyTypeCount = 5;

enum class AirBasic : int {
    AirBasic1StraighForward,
    AirBasic2UpperLeftLowerRight,
    AirBasic3UpperRightLowerLeft,
    AirBasic4Upper180RightToLeft,
    AirBasic5LeftMiddleRightMiddlePlusOffset,
    AirBasic6RightMiddleLeftMiddlePlusOffset,
    AirBasic7MiddleLeftToRightWithJump,
    AirBasic8LeftToRightMiddleDown,
    AirBasic9TwoEnemiesMiddleThenLeftRight,
    AirBasic10FromRightAndLeftToMiddle,
    AirBasic11UpperLeftMiddleRightTwoWaves,
    AirBasic12MiddleToRightTurnAndBackStraightLine,
    AirBasic13CikCak,
    AirBasic14TwoWavesStraightForwardAndLeftToRight,
    AirBasic15TwoWavesStraightForwardLeftAndRight,
    AirBasic16Loop,
    AirBasic17Fireballs,
    AirBasic18AirMines,
    AirBasic19Rockets,
    AirBasic20JetPackOne,
    AirBasic21JetPackTwo,
    AirBasic22Tesla,
    AirBasic23JetPackRockets,
};

enum class AirIntermediate : int {
    AirIntermediate1Fireballs,
    AirIntermediate2AirMines,
    AirIntermediate3AirLavirint,
    AirIntermediate4GroundThunder,
    AirIntermediate5DumbSentinels,
    AirIntermediate6OneAndFire,
    AirIntermediate7TwoAndFire,
    AirIntermediate8BottomLeftThenBottomRight,
    AirIntermediate9AirplaneBombKamikaza,
    AirIntermediate10CikCakWithPauseAndFire,
    AirIntermediate11Rockets,
    AirIntermediate12UpperRightToMiddleWithFire,
    AirIntermediate13Helicopter,
    AirIntermediate14RightUpToCenterPauseFireToLeftDown,
    AirIntermediate15JetPackOne,
    AirIntermediate16JetPackTwo,
    AirIntermediate17Kamikaza,
    AirIntermediate18CountdownMine,
    AirIntermediate19Tesla,
    AirIntermediate20MaceGoblin,
    AirIntermediate21JetPackRockets,
};

enum class AirAdvanced : int {
    AirAdvanced1Tesla,
    AirAdvanced2OneToMany,
    AirAdvanced3WithDestructableObjectShield,
    AirAdvanced4WithBlades,
    AirAdvanced5FireWithRotation,
    AirAdvanced6FireForwardAllDirections,
    AirAdvanced7AirplaneWithLaser,
    AirAdvanced8MaceGoblin,
    AirAdvanced9AirMines,
    AirAdvanced10Kamikaza,
    AirAdvanced11CountdownMine,
};

enum class GroundAndWaterStatic : int { TankStatic, Turret1, Turret2, Catapult };
enum class GroundAndWaterMobile : int { TankMobile, ShipMobile };

namespace enemy {

using tables::LevelTable;

/// The kind bonus of each kind, by kind value, one table per category.
inline constexpr std::array<int, 23> kAirBasicBonus = {50, 50, 50, 50, 50, 40,  40,  40,  50,  50,  50, 40,
                                                       60, 40, 45, 45, 45, 150, 150, 600, 300, 400, 400};
inline constexpr std::array<int, 21> kAirIntermediateBonus = {15,  250, 20, 20,  25,  800, 400, 200, 200, 400, 200,
                                                              150, 60,  60, 800, 400, 350, 400, 800, 800, 0};
inline constexpr std::array<int, 11> kAirAdvancedBonus = {1000, 600, 100, 100, 100, 100, 100, 850, 300, 600, 600};
inline constexpr std::array<int, 4> kGroundStaticBonus = {40, 60, 50, 140};
inline constexpr std::array<int, 2> kGroundMobileBonus = {50, 40};

/// How far the player has come changes what a category's kind bonus does.
enum class Progress {
    BonusFromStageTwo,      // the bonus once the best stage is 2 or more, else nothing
    AlwaysBonus,            // the bonus whatever the best stage
    BonusOrPenaltyAtFirst,  // the bonus from stage 2, else kFirstStagePenalty off
};
inline constexpr int kFirstStagePenalty = 150;

struct CategoryRow {
    EnemyType type;
    LevelTable mainGun;    // by the main gun's level
    LevelTable eachOther;  // by the level of each of the six other weapons
    std::span<const int> bonus;
    Progress progress;
};

// clang-format off
inline constexpr std::array<CategoryRow, kEnemyTypeCount> kCategories = {{
    {EnemyType::AirBasic,
     {50, 100, 200, 300, 400, 500, 600, 700, 800, 900, 1000},
     {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110}, kAirBasicBonus, Progress::BonusFromStageTwo},
    {EnemyType::AirIntermediate,
     {100, 150, 300, 450, 600, 750, 900, 1050, 1200, 1350, 1500},
     {10, 25, 40, 55, 70, 85, 100, 115, 130, 145, 160}, kAirIntermediateBonus, Progress::BonusFromStageTwo},
    {EnemyType::AirAdvanced,
     {150, 200, 400, 600, 800, 1000, 1200, 1400, 1600, 1800, 2000},
     {20, 30, 60, 90, 120, 150, 170, 190, 210, 230, 250}, kAirAdvancedBonus, Progress::AlwaysBonus},
    {EnemyType::GroundAndWaterStatic,
     {70, 130, 150, 200, 250, 300, 350, 400, 450, 500, 550},
     {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}, kGroundStaticBonus, Progress::BonusOrPenaltyAtFirst},
    {EnemyType::GroundAndWaterMobile,
     {90, 140, 150, 200, 250, 300, 350, 400, 450, 500, 550},
     {50, 100, 150, 200, 250, 300, 350, 400, 450, 500, 550}, kGroundMobileBonus, Progress::BonusOrPenaltyAtFirst},
}};
// clang-format on

/// The six weapons other than the main gun whose levels add to an enemy's health.
inline constexpr std::array<Upgrade, 6> kOtherWeapons = {Upgrade::WingGun, Upgrade::SideGun, Upgrade::Bomb,
                                                         Upgrade::Tesla,   Upgrade::Laser,   Upgrade::Blades};

inline constexpr int kHealthPerStage = 20;  // after the first
inline constexpr int kScorePerStage = 25;   // for a kill

/// The row of a category; a value outside the enumeration reads as the first category.
constexpr const CategoryRow& Category(EnemyType type) {
    const auto i = static_cast<std::size_t>(type);
    return kCategories[i < kCategories.size() ? i : 0];
}

/// The kind bonus, 0 for a kind value outside its category's enumeration.
constexpr int KindBonus(EnemyType type, int kind) {
    const std::span<const int> bonus = Category(type).bonus;
    return kind >= 0 && static_cast<std::size_t>(kind) < bonus.size() ? bonus[static_cast<std::size_t>(kind)] : 0;
}

/// Whether the kind bonus applies for a player whose best stage is `currentMaxStage`.
constexpr bool BonusApplies(EnemyType type, int currentMaxStage) {
    return Category(type).progress == Progress::AlwaysBonus || currentMaxStage >= 2;
}

/// A unit's health at the start of its life.
constexpr int Health(EnemyType type, int kind, const UpgradeLevels& levels, int currentMaxStage, int currentStage) {
    const CategoryRow& row = Category(type);
    int health = tables::At(row.mainGun, levels[Upgrade::MainGun]);
    for (Upgrade weapon : kOtherWeapons) health += tables::At(row.eachOther, levels[weapon]);
    if (BonusApplies(type, currentMaxStage))
        health += KindBonus(type, kind);
    else if (row.progress == Progress::BonusOrPenaltyAtFirst)
        health -= kFirstStagePenalty;
    return health + kHealthPerStage * (currentStage - 1);
}

/// The damage each bullet of a unit carries: 2 % of the plane's level-1 health plus 20 per stage
/// after the first, worked in single precision and truncated.
constexpr int BulletDamage(int planeHealthLevel1, int currentStage) {
    return static_cast<int>(static_cast<float>(planeHealthLevel1) * 0.02f + static_cast<float>(20 * currentStage - 20));
}

}  // namespace enemy
}  // namespace mokiri
