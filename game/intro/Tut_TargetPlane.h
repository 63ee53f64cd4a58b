#pragma once
// A tutorial enemy's turret: it tracks the tutorial plane as the main ones track the main plane.
#include "game/combat/TargetPlane.h"

namespace mokiri {

class Tut_TargetPlane final : public TargetPlaneOf<TutorialFlight> {};

}  // namespace mokiri
