#pragma once
// The boss that is a battleship: the one boss controller with the ship's design.
#include "game/bosses/BossController.h"

namespace mokiri {

class BossShip final : public BossControllerOf<MainFlight> {
public:
    BossShip() : BossControllerOf(kShipBoss) {}
};

}  // namespace mokiri
