/*
 * Registers the tutorial's boss animation events under the class's own name.
 */
#include "game/intro/Tut_BossReady.h"

namespace mokiri {
namespace {
const engine::Register<Tut_BossReady> kRegister = Tut_BossReady::Registration("Tut_BossReady");
}
}  // namespace mokiri
