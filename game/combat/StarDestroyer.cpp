#include "game/combat/StarDestroyer.h"

#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<StarDestroyer> kRegister =
    engine::Register<StarDestroyer>("StarDestroyer").Field("dragging", &StarDestroyer::dragging);
}
}  // namespace mokiri
