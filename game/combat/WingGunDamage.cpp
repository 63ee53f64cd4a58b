/*
 * Registers the wing-gun marker by name, with no fields or operations.
 */
#include "game/combat/WingGunDamage.h"

#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<WingGunDamage> kRegister = engine::Register<WingGunDamage>("WingGunDamage");
}  // namespace

}  // namespace mokiri
