/*
 * Registers the tutorial's contact damage component by its class name.
 */
#include "game/intro/Tut_EnemyDamage.h"

namespace mokiri {
namespace {
const engine::Register<Tut_EnemyDamage> kRegister = Tut_EnemyDamage::Registration("Tut_EnemyDamage");
}
}  // namespace mokiri
