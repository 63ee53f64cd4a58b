#include "game/combat/EnemyDamage.h"

#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<EnemyDamage> kRegister =
    engine::Register<EnemyDamage>("EnemyDamage").Field("damage", &EnemyDamage::damage);
}
}  // namespace mokiri
