/*
 * Registers the tutorial's terrain piece mover by its class name.
 */
#include "game/intro/Tut_MoveBg.h"

namespace mokiri {
namespace {
const engine::Register<Tut_MoveBg> kRegister = Tut_MoveBg::Registration("Tut_MoveBg");
}
}  // namespace mokiri
