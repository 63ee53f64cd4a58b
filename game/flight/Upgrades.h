#pragma once
// The twelve upgrades and the four special weapons as tables: one row each, in the order the
// profile strings store them. Saving, loading, clamping, the derived values, the enemies' level
// index and the dump all walk these rows; the shop's rows (names, prices) become columns here.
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

struct UpgradeRow {
    Upgrade upgrade;
    std::string_view levelField;  // the class-wide field's name in the dump and for --set
};

inline constexpr std::array<UpgradeRow, kUpgradeCount> kUpgrades = {{
    {Upgrade::Health, "healthLvl"},
    {Upgrade::Armor, "armorLvl"},
    {Upgrade::MainGun, "mainGunLvl"},
    {Upgrade::WingGun, "wingGunLvl"},
    {Upgrade::SideGun, "sideGunLvl"},
    {Upgrade::Magnet, "magnetLvl"},
    {Upgrade::Shield, "shieldLvl"},
    {Upgrade::DoubleStars, "doubleStarsLvl"},
    {Upgrade::Laser, "laserLvl"},
    {Upgrade::Tesla, "teslaLvl"},
    {Upgrade::Blades, "bladesLvl"},
    {Upgrade::Bomb, "bombLvl"},
}};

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

}  // namespace mokiri
