#pragma once
// The tutorial boss's small wing turret: the stage bosses' part, talking to the tutorial's boss and plane.
#include "game/bosses/parts/BossTurret.h"

namespace mokiri {

class Tut_SmallWingTurret final : public BossTurretOf<TutorialFlight> {
public:
    Tut_SmallWingTurret() : BossTurretOf(parts::kSmallWingTurret) {}
};

}  // namespace mokiri
