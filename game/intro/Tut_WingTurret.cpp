/*
 * Registers the tutorial's wing turret; the part named here and in the constructor must stay the
 * same.
 */
#include "game/intro/Tut_WingTurret.h"

namespace mokiri {
namespace {
const engine::Register<Tut_WingTurret> kRegister = Tut_WingTurret::Registration<Tut_WingTurret>(parts::kWingTurret,
                                                                                                "Tut_WingTurret");
}
}  // namespace mokiri
