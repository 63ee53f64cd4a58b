#pragma once
// The tutorial plane controller. Its differences (the fixed loadout, no back key, the fast-forward
// of the boss part, the forced weapon choice) arrive with the tutorial script.
#include "game/flight/PlaneManager.h"

namespace mokiri {

class Tut_PlaneManager final : public PlaneManagerOf<TutorialFlight> {};

}  // namespace mokiri
