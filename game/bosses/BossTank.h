#pragma once
// The boss that is a tank: the one boss controller with the tank's design.
#include "game/bosses/BossController.h"

namespace mokiri {

class BossTank final : public BossControllerOf<MainFlight> {
public:
    BossTank() : BossControllerOf(kTankBoss) {}
};

}  // namespace mokiri
