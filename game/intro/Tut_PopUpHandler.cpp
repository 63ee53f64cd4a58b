/*
 * Registers the tutorial's popup handler during static initialisation, before main.
 */
#include "game/intro/Tut_PopUpHandler.h"

namespace mokiri {
namespace {
const engine::Register<Tut_PopUpHandler> kRegister = Tut_PopUpHandler::Registration("Tut_PopUpHandler");
}
}  // namespace mokiri
