/*
 * Registers the tutorial's enemy shot during static initialisation, before main.
 */
#include "game/intro/Tut_EnemyBullet.h"

namespace mokiri {
namespace {
const engine::Register<Tut_EnemyBullet> kRegister = Tut_EnemyBullet::Registration("Tut_EnemyBullet");
}
}  // namespace mokiri
