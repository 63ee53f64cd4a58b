#include "game/bosses/SummonBossAnimEvent.h"

#include "engine/reflect/Register.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Register<SummonBossAnimEvent> kRegister =
    engine::Register<SummonBossAnimEvent>("SummonBossAnimEvent").Op("SummonBoss", &SummonBossAnimEvent::SummonBoss);
}

void SummonBossAnimEvent::SummonBoss() {
    // The tutorial's flag that keeps its boss away arrives with the dialogues.
    if (LevelGenerator* level = LevelGenerator::Instance()) level->CallBoss();
}

}  // namespace mokiri
