#include "game/combat/EnemyDamage.h"

namespace mokiri {
namespace {
const engine::Register<EnemyDamage> kRegister = EnemyDamage::Registration("EnemyDamage");
}
}  // namespace mokiri
