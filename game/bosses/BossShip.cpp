/*
 * Registers the boss controller built on kShipBoss under "BossShip".
 */
#include "game/bosses/BossShip.h"

namespace mokiri {
namespace {
const engine::Register<BossShip> kRegister = BossShip::Registration<BossShip>("BossShip", kShipBoss);
}
}  // namespace mokiri
