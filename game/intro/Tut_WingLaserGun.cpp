/*
 * Registers the tutorial's wing laser gun with the part its constructor uses.
 */
#include "game/intro/Tut_WingLaserGun.h"

namespace mokiri {
namespace {
const engine::Register<Tut_WingLaserGun> kRegister = Tut_WingLaserGun::Registration<Tut_WingLaserGun>(
    parts::kWingLaserGun, "Tut_WingLaserGun");
}
}  // namespace mokiri
