#pragma once
// The plane's fixed tables, indexed by upgrade level 0-10, and the values derived from them.
// A family's plane class names its tables as `kTables`: the main plane uses kMainPlaneTables, the
// tutorial plane a copy with its own rows.
#include <algorithm>
#include <array>

#include "game/flight/Upgrades.h"

namespace mokiri::tables {

inline constexpr int kMaxLevel = 10;
using LevelTable = std::array<int, kMaxLevel + 1>;
using LevelTableF = std::array<float, kMaxLevel + 1>;

struct PlaneTables {
    LevelTable healthValues;
    LevelTable armorValues;
    LevelTable mainGunDamageValues;
    LevelTable wingGunDamageValues;
    LevelTable sideGunDamageValues;
    LevelTableF powerUpDurationValues;
    LevelTable bombDamageValues;
    LevelTable laserDamageValues;
    LevelTable teslaDamageValues;
    LevelTable bladesDamageValues;
    WeaponCounts weaponPrices;  // stars for one unit
};

inline constexpr LevelTable kWingGunDamageValues = {0, 25, 35, 45, 55, 65, 75, 85, 95, 105, 115};

inline constexpr PlaneTables kMainPlaneTables = {
    .healthValues = {1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800, 1900, 2000},
    .armorValues = {0, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200},
    .mainGunDamageValues = {50, 75, 100, 125, 150, 175, 200, 225, 250, 275, 300},
    .wingGunDamageValues = kWingGunDamageValues,
    .sideGunDamageValues = kWingGunDamageValues,
    .powerUpDurationValues = {4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14},
    .bombDamageValues = {0, 150, 200, 250, 300, 375, 450, 525, 600, 700, 800},
    .laserDamageValues = {0, 30, 45, 60, 75, 90, 105, 120, 135, 150, 180},
    .teslaDamageValues = {0, 15, 25, 35, 45, 55, 65, 75, 85, 95, 120},
    .bladesDamageValues = {0, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600},
    .weaponPrices = {{400, 400, 200, 600}},  // laser, tesla, blades, bomb
};

/// A stored level outside 0-10 (an edited store) reads as the nearest valid one.
constexpr int ClampLevel(int level) { return std::clamp(level, 0, kMaxLevel); }

template <typename T, std::size_t N>
constexpr T At(const std::array<T, N>& table, int level) {
    return table[static_cast<std::size_t>(ClampLevel(level))];
}

/// Toughness tier of one upgrade level for the wave chooser: 1 below 4, 2 for 4-6, 3 from 7.
constexpr int EnemyTier(int level) { return level < 4 ? 1 : level < 7 ? 2 : 3; }

/// Stars, scores and unit counts stay in 0..kMaxCount: an edited store cannot push a sum past
/// the integer limit.
inline constexpr int kMaxCount = 1'000'000'000;
constexpr int AddCount(int count, int add) {
    const long long sum = static_cast<long long>(count) + add;
    return static_cast<int>(std::clamp<long long>(sum, 0, kMaxCount));
}

}  // namespace mokiri::tables
