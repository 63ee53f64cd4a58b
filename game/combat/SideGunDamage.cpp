/*
 * Registers the marker under its class name, without fields or operations.
 */
#include "game/combat/SideGunDamage.h"

#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<SideGunDamage> kRegister = engine::Register<SideGunDamage>("SideGunDamage");
}  // namespace

}  // namespace mokiri
