#pragma once
// The three boss main guns: the main-gun family given each one's row.
#include "game/bosses/parts/BossMainGun.h"

namespace mokiri {

class MainGun final : public BossMainGunOf<MainFlight> {
public:
    MainGun() : BossMainGunOf(parts::kMainGun) {}
};
class ShipMainGun final : public BossMainGunOf<MainFlight> {
public:
    ShipMainGun() : BossMainGunOf(parts::kShipMainGun) {}
};
class TankMainGun final : public BossMainGunOf<MainFlight> {
public:
    TankMainGun() : BossMainGunOf(parts::kTankMainGun) {}
};

}  // namespace mokiri
