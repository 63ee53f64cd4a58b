/*
 * Registers the tutorial HUD through the shared interface template's Registration.
 */
#include "game/intro/Tut_Interface.h"

namespace mokiri {
namespace {
const engine::Register<Tut_Interface> kRegister = Tut_Interface::Registration("Tut_Interface");
}
}  // namespace mokiri
