/*
 * Registers the tutorial's star through the shared star template's Registration.
 */
#include "game/intro/Tut_StarDestroyer.h"

namespace mokiri {
namespace {
const engine::Register<Tut_StarDestroyer> kRegister = Tut_StarDestroyer::Registration("Tut_StarDestroyer");
}
}  // namespace mokiri
