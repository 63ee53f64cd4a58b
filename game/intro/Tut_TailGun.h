#pragma once
// The tutorial boss's tail gun: the stage bosses' part, talking to the tutorial's boss and plane.
#include "game/bosses/parts/BossLaserGun.h"

namespace mokiri {

class Tut_TailGun final : public BossLaserGunOf<TutorialFlight> {
public:
    Tut_TailGun() : BossLaserGunOf(parts::kTailGun) {}
};

}  // namespace mokiri
