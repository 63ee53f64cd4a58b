#pragma once
// The tutorial boss's main gun: the stage bosses' part, talking to the tutorial's boss and plane.
#include "game/bosses/parts/BossMainGun.h"

namespace mokiri {

class Tut_MainGun final : public BossMainGunOf<TutorialFlight> {
public:
    Tut_MainGun() : BossMainGunOf(parts::kMainGun) {}
};

}  // namespace mokiri
