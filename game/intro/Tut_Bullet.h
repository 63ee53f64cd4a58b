#pragma once
// A tutorial straight shot: the main one, flying from the tutorial plane.
#include "game/combat/Bullet.h"

namespace mokiri {

class Tut_Bullet final : public BulletOf<TutorialFlight> {};

}  // namespace mokiri
