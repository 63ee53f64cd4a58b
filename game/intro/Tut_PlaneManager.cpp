/*
 * Registers the tutorial's plane controller under a name of its own.
 */
#include "game/intro/Tut_PlaneManager.h"

namespace mokiri {
namespace {
const engine::Register<Tut_PlaneManager> kRegister = Tut_PlaneManager::Registration("Tut_PlaneManager");
}
}  // namespace mokiri
