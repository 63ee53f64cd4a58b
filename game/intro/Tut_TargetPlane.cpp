/*
 * Registers the tutorial's tracking turret under a name of its own.
 */
#include "game/intro/Tut_TargetPlane.h"

namespace mokiri {
namespace {
const engine::Register<Tut_TargetPlane> kRegister = Tut_TargetPlane::Registration("Tut_TargetPlane");
}
}  // namespace mokiri
