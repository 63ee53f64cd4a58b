/*
 * Registers the tutorial's plane boss at static initialisation, passing the boss kind its
 * constructor also uses.
 */
#include "game/intro/Tut_BossPlane.h"

namespace mokiri {
namespace {
const engine::Register<Tut_BossPlane> kRegister = Tut_BossPlane::Registration<Tut_BossPlane>("Tut_BossPlane",
                                                                                             kPlaneBoss);
}
}  // namespace mokiri
