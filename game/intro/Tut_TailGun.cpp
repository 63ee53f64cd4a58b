/*
 * Registers the tutorial's tail gun with the part its constructor uses.
 */
#include "game/intro/Tut_TailGun.h"

namespace mokiri {
namespace {
const engine::Register<Tut_TailGun> kRegister = Tut_TailGun::Registration<Tut_TailGun>(parts::kTailGun, "Tut_TailGun");
}
}  // namespace mokiri
