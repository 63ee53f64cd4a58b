#pragma once
// The tutorial's boss: the plane boss, fighting the tutorial plane with the tutorial's parts.
#include "game/bosses/BossController.h"

namespace mokiri {

class Tut_BossPlane final : public BossControllerOf<TutorialFlight> {
public:
    Tut_BossPlane() : BossControllerOf(kPlaneBoss) {}
};

}  // namespace mokiri
