#pragma once
// What a tutorial enemy object deals on contact: the configured value, as in the main game.
#include "game/combat/EnemyDamage.h"

namespace mokiri {

class Tut_EnemyDamage final : public EnemyDamageOf<TutorialFlight> {};

}  // namespace mokiri
