/*
 * Registers the tutorial's straight shot through the shared bullet template's Registration.
 */
#include "game/intro/Tut_Bullet.h"

namespace mokiri {
namespace {
const engine::Register<Tut_Bullet> kRegister = Tut_Bullet::Registration("Tut_Bullet");
}
}  // namespace mokiri
