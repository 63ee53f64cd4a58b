#pragma once
// The tutorial's copy: the same rules, on the tutorial's own stage counters and plane.
#include "game/level/SetEnemyWave.h"

namespace mokiri {

class Tut_SetEnemyWave final : public SetEnemyWaveOf<TutorialFlight> {};

}  // namespace mokiri
