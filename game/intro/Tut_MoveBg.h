#pragma once
// A tutorial terrain piece: its passing counts on the tutorial's own stage counters.
#include "game/level/MoveBg.h"

namespace mokiri {

class Tut_MoveBg final : public MoveBgOf<TutorialFlight> {};

}  // namespace mokiri
