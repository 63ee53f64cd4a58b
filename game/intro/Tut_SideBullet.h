#pragma once
// A tutorial side-shot pair: the main one, flying from the tutorial plane.
#include "game/combat/SideBullet.h"

namespace mokiri {

class Tut_SideBullet final : public SideBulletOf<TutorialFlight> {};

}  // namespace mokiri
