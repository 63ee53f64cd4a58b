/*
 * Registers the marker and its damage value, which is static and so shared by all shots.
 */
#include "game/combat/MainGunDamage.h"

#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Register<MainGunDamage> kRegister =
    engine::Register<MainGunDamage>("MainGunDamage").Static("damage", &MainGunDamage::damage);
}  // namespace

}  // namespace mokiri
