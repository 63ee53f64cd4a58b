/*
 * Registers the tutorial plane through the shared plane template's Registration.
 */
#include "game/intro/Tut_MokiriPlane.h"

namespace mokiri {
namespace {
const engine::Register<Tut_MokiriPlane> kRegister = Tut_MokiriPlane::Registration("Tut_MokiriPlane");
}
}  // namespace mokiri
