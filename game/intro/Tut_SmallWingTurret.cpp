/*
 * Registers the tutorial's small wing turret with the same part its constructor uses.
 */
#include "game/intro/Tut_SmallWingTurret.h"

namespace mokiri {
namespace {
const engine::Register<Tut_SmallWingTurret> kRegister = Tut_SmallWingTurret::Registration<Tut_SmallWingTurret>(
    parts::kSmallWingTurret, "Tut_SmallWingTurret");
}
}  // namespace mokiri
