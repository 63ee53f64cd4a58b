#include "game/level/LevelGenerator.h"

#include "engine/core/Spawn.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<LevelGenerator> kRegister = engine::Register<LevelGenerator>("LevelGenerator")
                                                       .Static("currentStage", &LevelGenerator::currentStage)
                                                       .Static("checkpoint", &LevelGenerator::checkpoint);
}

LevelGenerator* LevelGenerator::Instance() { return engine::Instance<LevelGenerator>(); }

}  // namespace mokiri
