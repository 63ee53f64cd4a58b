/*
 * Registers the tutorial's enemy wave setter by its class name.
 */
#include "game/intro/Tut_SetEnemyWave.h"

namespace mokiri {
namespace {
const engine::Register<Tut_SetEnemyWave> kRegister = Tut_SetEnemyWave::Registration("Tut_SetEnemyWave");
}
}  // namespace mokiri
