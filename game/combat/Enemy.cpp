#include "game/combat/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace mokiri {
namespace {
const engine::Register<Enemy> kRegister = engine::Register<Enemy>("Enemy")
                                              .Field("health", &Enemy::health)
                                              .Field("dead", &Enemy::dead)
                                              .Op("TakeDamage", &Enemy::TakeDamage);
}

void Enemy::TakeDamage(int damage) {
    if (dead) return;
    health -= damage;
    if (health > 0) return;
    health = 0;
    dead = true;
    engine::Destroy(&gameObject());
}

}  // namespace mokiri
