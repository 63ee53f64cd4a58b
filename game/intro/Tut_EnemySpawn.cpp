/*
 * Registers the tutorial's air wave, using the registration EnemySpawnOf defines.
 */
#include "game/intro/Tut_EnemySpawn.h"

namespace mokiri {
namespace {
const engine::Register<Tut_EnemySpawn> kRegister = Tut_EnemySpawn::Registration("Tut_EnemySpawn");
}
}  // namespace mokiri
