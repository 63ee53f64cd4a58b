/*
 * Registers the tutorial's side shots through the shared template's Registration.
 */
#include "game/intro/Tut_SideBullet.h"

namespace mokiri {
namespace {
const engine::Register<Tut_SideBullet> kRegister = Tut_SideBullet::Registration("Tut_SideBullet");
}
}  // namespace mokiri
