/*
 * Registers the tutorial's scroll rig under its own class name.
 */
#include "game/intro/Tut_GameManager.h"

namespace mokiri {
namespace {
const engine::Register<Tut_GameManager> kRegister = Tut_GameManager::Registration("Tut_GameManager");
}
}  // namespace mokiri
