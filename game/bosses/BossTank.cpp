/*
 * Registers the boss controller built on kTankBoss under "BossTank".
 */
#include "game/bosses/BossTank.h"

namespace mokiri {
namespace {
const engine::Register<BossTank> kRegister = BossTank::Registration<BossTank>("BossTank", kTankBoss);
}
}  // namespace mokiri
