#pragma once
// The tutorial boss's wing turret: the stage bosses' part, talking to the tutorial's boss and plane.
#include "game/bosses/parts/BossTurret.h"

namespace mokiri {

class Tut_WingTurret final : public BossTurretOf<TutorialFlight> {
public:
    Tut_WingTurret() : BossTurretOf(parts::kWingTurret) {}
};

}  // namespace mokiri
