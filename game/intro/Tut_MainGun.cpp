/*
 * Registers the tutorial's main gun with the part its constructor uses.
 */
#include "game/intro/Tut_MainGun.h"

namespace mokiri {
namespace {
const engine::Register<Tut_MainGun> kRegister = Tut_MainGun::Registration<Tut_MainGun>(parts::kMainGun, "Tut_MainGun");
}
}  // namespace mokiri
