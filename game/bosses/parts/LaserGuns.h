/*
 * Binds the laser-gun code to its data through constructors alone: each class hands one constexpr
 * row to its base and adds no state or behaviour. BossPartOf keeps a pointer to the row, so rows
 * must outlive the guns, as these namespace-scope constants do.
 */
#pragma once
// The six boss laser guns: the laser-gun family given each one's row.
#include "game/bosses/parts/BossLaserGun.h"

namespace mokiri {

// plane
class TailGun final : public BossLaserGunOf<MainFlight> {
public:
    TailGun() : BossLaserGunOf(parts::kTailGun) {}
};
class WingLaserGun final : public BossLaserGunOf<MainFlight> {
public:
    WingLaserGun() : BossLaserGunOf(parts::kWingLaserGun) {}
};
// ship
class BottomLaserGun final : public BossLaserGunOf<MainFlight> {
public:
    BottomLaserGun() : BossLaserGunOf(parts::kBottomLaserGun) {}
};
class MiddleLaserGun final : public BossLaserGunOf<MainFlight> {
public:
    MiddleLaserGun() : BossLaserGunOf(parts::kMiddleLaserGun) {}
};
// tank
class LaserGunTank final : public BossLaserGunOf<MainFlight> {
public:
    LaserGunTank() : BossLaserGunOf(parts::kLaserGunTank) {}
};
class CannonTank final : public BossLaserGunOf<MainFlight> {
public:
    CannonTank() : BossLaserGunOf(parts::kCannonTank) {}
};

}  // namespace mokiri
