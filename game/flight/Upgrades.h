#pragma once
// The twelve upgrades and the four special weapons as tables: one row each, in the order the
// profile strings store them. Saving, loading, clamping, the derived values, the enemies' level
// index and the dump all walk these rows; the hangar's rows (their order, objects and prices)
// are columns of the same rows.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace mokiri {

/// FILE FORMAT: the order of the levels in "Sarma". Never reorder.
enum class Upgrade : std::uint8_t {
    Health,
    Armor,
    MainGun,
    WingGun,
    SideGun,
    Magnet,
    Shield,
    DoubleStars,
    Laser,
    Tesla,
    Blades,
    Bomb,
};
inline constexpr std::size_t kUpgradeCount = 12;

inline constexpr int kUpgradeLevels = 10;
using UpgradePrices = std::array<int, kUpgradeLevels>;  // stars for levels 1 to 10

struct UpgradeRow {
    Upgrade upgrade;
    std::string_view levelField;  // the class-wide field's name in the dump and for --set
    // The hangar's row of this upgrade:
    int shopIndex;                // its place among the hangar's rows and explanation flags
    std::string_view objectName;  // "Health" in "UpgradeHealthHolder", "UpgradeHealthButton", ...
    UpgradePrices prices;
};

inline constexpr UpgradePrices kPowerUpPrices = {150, 300, 450, 700, 1000, 1300, 1600, 1900, 2200, 2500};
inline constexpr UpgradePrices kBeamPrices = {500, 750, 900, 1200, 1500, 2000, 2500, 3100, 3800, 5000};

// clang-format off
inline constexpr std::array<UpgradeRow, kUpgradeCount> kUpgrades = {{
    {Upgrade::Health,      "healthLvl",      0,  "Health",      {200, 350, 700, 1100, 1600, 2200, 3000, 3900, 5200, 7000}},
    {Upgrade::Armor,       "armorLvl",       1,  "Armor",       {200, 300, 600, 1000, 1500, 2000, 2700, 3500, 5000, 6500}},
    {Upgrade::MainGun,     "mainGunLvl",     2,  "MainGun",     {200, 400, 800, 1400, 2100, 2900, 4000, 5100, 6300, 8000}},
    {Upgrade::WingGun,     "wingGunLvl",     3,  "WingGun",     {200, 400, 700, 1300, 2000, 2800, 3800, 4900, 6100, 7700}},
    {Upgrade::SideGun,     "sideGunLvl",     4,  "SideGun",     {200, 350, 600, 900, 1200, 1600, 2000, 2500, 3200, 4000}},
    {Upgrade::Magnet,      "magnetLvl",      5,  "Magnet",      kPowerUpPrices},
    {Upgrade::Shield,      "shieldLvl",      6,  "Shield",      kPowerUpPrices},
    {Upgrade::DoubleStars, "doubleStarsLvl", 7,  "DoubleStars", kPowerUpPrices},
    {Upgrade::Laser,       "laserLvl",       10, "Laser",       kBeamPrices},
    {Upgrade::Tesla,       "teslaLvl",       9,  "Tesla",       kBeamPrices},
    {Upgrade::Blades,      "bladesLvl",      11, "Blades",      {400, 600, 800, 1100, 1400, 1800, 2300, 2800, 3300, 4000}},
    {Upgrade::Bomb,        "bombLvl",        8,  "Bomb",        {600, 800, 1000, 1300, 1700, 2200, 2700, 3400, 4500, 6000}},
}};
// clang-format on

/// FILE FORMAT: the order of the unit counts in "Uzengije" (after stars and the best score).
enum class SpecialWeapon : std::uint8_t { Laser, Tesla, Blades, Bomb };
inline constexpr std::size_t kSpecialWeaponCount = 4;

struct SpecialWeaponRow {
    SpecialWeapon weapon;
    std::string_view numberField;  // units owned
    std::string_view priceField;   // stars for one unit on the slow-time screen
    std::string_view icon;         // the pickable flight icon that fires it without a unit
    float iconTime;                // how long a weapon fired from its icon runs; 0: as from a unit
    bool silencesGuns;             // the guns stop while it runs (the blades fly beside them)
};

inline constexpr std::array<SpecialWeaponRow, kSpecialWeaponCount> kSpecialWeapons = {{
    {SpecialWeapon::Laser, "laserWeaponNumber", "laserWeaponPrice", "WeaponLaser", 2.0f, true},
    {SpecialWeapon::Tesla, "teslaWeaponNumber", "teslaWeaponPrice", "WeaponTesla", 4.0f, true},
    {SpecialWeapon::Blades, "bladesWeaponNumber", "bladesWeaponPrice", "WeaponBlades", 0.0f, false},
    {SpecialWeapon::Bomb, "bombWeaponNumber", "bombWeaponPrice", "WeaponBomb", 0.0f, true},
}};

/// The three timed power-ups (health and armor pickups act at once and have no row).
enum class PowerUp : std::uint8_t { Shield, Magnet, DoubleStars };
inline constexpr std::size_t kPowerUpCount = 3;

struct PowerUpRow {
    PowerUp powerUp;
    std::string_view pickup;   // part of the pickup object's name
    std::string_view turnOff;  // the operation invoked when its indicator starts to leave
};

inline constexpr std::array<PowerUpRow, kPowerUpCount> kPowerUps = {{
    {PowerUp::Shield, "PowerUp_Shield", "TurnOffShieldAnimation"},
    {PowerUp::Magnet, "PowerUp_Magnet", "TurnOffMagnetAnimation"},
    {PowerUp::DoubleStars, "PowerUp_DoubleStars", "TurnOffDoubleStarsAnimation"},
}};

/// An array indexed by one of the enums above.
template <typename T, typename E, std::size_t N>
struct ByKind {
    std::array<T, N> values{};
    constexpr T& operator[](E e) { return values[static_cast<std::size_t>(e)]; }
    constexpr const T& operator[](E e) const { return values[static_cast<std::size_t>(e)]; }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }
};
using UpgradeLevels = ByKind<int, Upgrade, kUpgradeCount>;
using WeaponCounts = ByKind<int, SpecialWeapon, kSpecialWeaponCount>;

constexpr bool RowsInEnumOrder() {
    for (std::size_t i = 0; i < kUpgradeCount; ++i)
        if (static_cast<std::size_t>(kUpgrades[i].upgrade) != i) return false;
    for (std::size_t i = 0; i < kSpecialWeaponCount; ++i)
        if (static_cast<std::size_t>(kSpecialWeapons[i].weapon) != i) return false;
    for (std::size_t i = 0; i < kPowerUpCount; ++i)
        if (static_cast<std::size_t>(kPowerUps[i].powerUp) != i) return false;
    return true;
}
static_assert(RowsInEnumOrder(), "each table lists its rows in the order of its enum");

constexpr bool ShopRowsWellFormed() {
    std::array<bool, kUpgradeCount> seen{};
    for (const UpgradeRow& row : kUpgrades) {
        if (row.shopIndex < 0 || row.shopIndex >= static_cast<int>(kUpgradeCount) || seen[row.shopIndex]) return false;
        seen[row.shopIndex] = true;
        for (int level = 1; level < kUpgradeLevels; ++level)
            if (row.prices[level] <= row.prices[level - 1]) return false;
    }
    return true;
}
static_assert(ShopRowsWellFormed(), "the hangar shows each upgrade once, and every level costs more than the last");

}  // namespace mokiri
