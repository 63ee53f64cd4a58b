#pragma once
// A tutorial enemy's pooled shot: the same flight as in the main game.
#include "game/combat/EnemyBullet.h"

namespace mokiri {

class Tut_EnemyBullet final : public EnemyBulletOf<TutorialFlight> {};

}  // namespace mokiri
