#pragma once
// The tutorial stage flow, with stage counters of its own. The tutorial lays no terrain chain;
// that difference arrives with the terrain streaming.
#include "game/level/LevelGenerator.h"

namespace mokiri {

class Tut_LevelGenerator final : public LevelGeneratorOf<TutorialFlight> {};

}  // namespace mokiri
