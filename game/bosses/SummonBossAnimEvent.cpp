/*
 * Passes an animation event on to the level generator as a request for the boss, unless the shared
 * noTutorial flag is false.
 */
#include "game/bosses/SummonBossAnimEvent.h"

#include "engine/reflect/Register.h"
#include "game/bosses/DialogMokiri.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Register<SummonBossAnimEvent> kRegister =
    engine::Register<SummonBossAnimEvent>("SummonBossAnimEvent").Op("SummonBoss", &SummonBossAnimEvent::SummonBoss);
}

void SummonBossAnimEvent::SummonBoss() {
    // The tutorial ends its exchange without a boss.
    if (!DialogMokiri::noTutorial) return;
    // Without a level generator the event passes with no effect.
    if (LevelGenerator* level = LevelGenerator::Instance()) level->CallBoss();
}

}  // namespace mokiri
