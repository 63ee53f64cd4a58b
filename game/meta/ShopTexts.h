#pragma once
// The hangar's words: the explanation popup's title and description of each upgrade (by the
// hangar's index; health has none, it never explains itself) and the plain copies of the levels
// the shop's save writes beside the profile strings, which nothing reads back.
#include <array>
#include <string_view>

#include "game/flight/Upgrades.h"

namespace mokiri {

struct ShopText {
    std::string_view title;
    std::string_view description;
};

// clang-format off
inline constexpr std::array<ShopText, kUpgradeCount> kShopTexts = {{
    {"", ""},
    {"Armor", "Plane body protection.\n\nUpgrade to increase endurance (resistance against attack)."},
    {"Main Gun", "Main weapon.\n\nUpgrade to increase damage and fire rate."},
    {"Wing Gun", "Two additional front guns.\n\nUpgrade to increase damage and fire rate."},
    {"Side Gun", "Two additional side guns.\n\nUpgrade to increase damage and fire rate."},
    {"Magnet", "<color=#0000ff>Automatic activation when collected</color>\n\nAttracts stars when collected, but has a short duration.\n\nUpgrade to extend duration."},
    {"Shield", "<color=#0000ff>Automatic activation when collected</color>\n\nProtects plane from damage, but has a short duration.\n\nUpgrade to extend duration."},
    {"Double Stars", "<color=#0000ff>Automatic activation when collected</color>\n\nDoubles the number of collected stars, but has a short duration.\n\nUpgrade to extend duration."},
    {"Bomb", "<color=#0000ff>Manual activation</color>\n\nUnlock Bomb super weapon with large destructive power.\n\nUpgrade to increase damage."},
    {"Tesla", "<color=#0000ff>Manual activation</color>\n\nUnlock Tesla super weapon which electrifies everything in its range.\n\nUpgrade to increase damage."},
    {"Laser", "<color=#0000ff>Manual activation</color>\n\nUnlock Laser super weapon which cuts through all enemies.\n\nUpgrade to increase damage."},
    {"Blades", "<color=#0000ff>Manual activation</color>\n\nUnlock Blades super weapon which circles around plane and provides additional damage.\n\nUpgrade to increase damage."},
}};
// clang-format on

struct ShopPlainKey {
    std::string_view key;
    Upgrade upgrade;
};

/// FILE FORMAT: key names of the plain level copies.
inline constexpr std::array<ShopPlainKey, kUpgradeCount> kShopPlainKeys = {{
    {"HealthLvl", Upgrade::Health},
    {"ArmorLvl", Upgrade::Armor},
    {"MainGunLvl", Upgrade::MainGun},
    {"WingGunLvl", Upgrade::WingGun},
    {"SideGunLvl", Upgrade::SideGun},
    {"MagnetLvl", Upgrade::Magnet},
    {"ShieldLvl", Upgrade::Shield},
    {"DoubleStarsLvl", Upgrade::DoubleStars},
    {"BombLvl", Upgrade::Bomb},
    {"TeslaLvl", Upgrade::Tesla},
    {"LaserLvl", Upgrade::Laser},
    {"BladesLvl", Upgrade::Blades},
}};
inline constexpr std::string_view kPlainStarsKey = "Stars";
inline constexpr std::string_view kPlainHighScoreKey = "HighScore";

}  // namespace mokiri
