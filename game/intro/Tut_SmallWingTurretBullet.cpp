/*
 * Registers the small wing turret's tutorial shot under its own class name.
 */
#include "game/intro/Tut_SmallWingTurretBullet.h"

namespace mokiri {
namespace {
const engine::Register<Tut_SmallWingTurretBullet> kRegister = Tut_SmallWingTurretBullet::Registration(
    "Tut_SmallWingTurretBullet");
}
}  // namespace mokiri
