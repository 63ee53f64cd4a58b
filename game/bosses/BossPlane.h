#pragma once
// The boss that is a flying bomber: the one boss controller with the plane's design.
#include "game/bosses/BossController.h"

namespace mokiri {

class BossPlane final : public BossControllerOf<MainFlight> {
public:
    BossPlane() : BossControllerOf(kPlaneBoss) {}
};

}  // namespace mokiri
