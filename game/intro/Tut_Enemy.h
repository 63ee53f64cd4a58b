#pragma once
// A tutorial enemy. Its shorter kind lists and its own health rule arrive with the enemies.
#include "game/combat/Enemy.h"

namespace mokiri {

class Tut_Enemy final : public EnemyOf<TutorialFlight> {};

}  // namespace mokiri
