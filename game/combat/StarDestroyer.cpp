#include "game/combat/StarDestroyer.h"

namespace mokiri {
namespace {
const engine::Register<StarDestroyer> kRegister = StarDestroyer::Registration("StarDestroyer");
}
}  // namespace mokiri
