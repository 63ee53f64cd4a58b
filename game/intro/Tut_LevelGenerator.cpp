/*
 * Registers the tutorial's stage flow, using the registration LevelGeneratorOf defines.
 */
#include "game/intro/Tut_LevelGenerator.h"

namespace mokiri {
namespace {
const engine::Register<Tut_LevelGenerator> kRegister = Tut_LevelGenerator::Registration("Tut_LevelGenerator");
}
}  // namespace mokiri
