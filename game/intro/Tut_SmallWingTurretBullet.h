#pragma once
// The tutorial boss's turret shot: it flies at the tutorial plane as the stage bosses' do.
#include "game/bosses/parts/SmallWingTurretBullet.h"

namespace mokiri {

class Tut_SmallWingTurretBullet final : public SmallWingTurretBulletOf<TutorialFlight> {};

}  // namespace mokiri
