#pragma once
// The tutorial boss's wing laser gun: the stage bosses' part, talking to the tutorial's boss and plane.
#include "game/bosses/parts/BossLaserGun.h"

namespace mokiri {

class Tut_WingLaserGun final : public BossLaserGunOf<TutorialFlight> {
public:
    Tut_WingLaserGun() : BossLaserGunOf(parts::kWingLaserGun) {}
};

}  // namespace mokiri
