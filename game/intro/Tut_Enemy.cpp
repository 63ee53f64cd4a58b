/*
 * Registers the tutorial enemy under a name of its own.
 */
#include "game/intro/Tut_Enemy.h"

namespace mokiri {
namespace {
const engine::Register<Tut_Enemy> kRegister = Tut_Enemy::Registration("Tut_Enemy");
}
}  // namespace mokiri
