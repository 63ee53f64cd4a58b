#pragma once
// The tutorial's copy: the same rules, on the tutorial's own stage counters and plane.
#include "game/level/EnemySpawn.h"

namespace mokiri {

class Tut_EnemySpawn final : public EnemySpawnOf<TutorialFlight> {};

}  // namespace mokiri
