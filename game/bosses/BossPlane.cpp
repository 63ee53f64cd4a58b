/*
 * Registers the boss controller built on kPlaneBoss under "BossPlane".
 */
#include "game/bosses/BossPlane.h"

namespace mokiri {
namespace {
const engine::Register<BossPlane> kRegister = BossPlane::Registration<BossPlane>("BossPlane", kPlaneBoss);
}
}  // namespace mokiri
