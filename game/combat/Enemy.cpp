#include "game/combat/Enemy.h"

#include "engine/core/GameObject.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Unit> EnemyOf<F>::Registration(std::string_view name) {
    using Self = EnemyOf<F>;
    engine::Register<Unit> r(name);
    r.Field("health", &Self::health).Field("dead", &Self::dead).Op("TakeDamage", &Self::TakeDamage);
    return r;
}

template <class F>
void EnemyOf<F>::TakeDamage(int damage) {
    if (dead) return;
    health -= damage;
    if (health > 0) return;
    health = 0;
    dead = true;
    engine::Destroy(&gameObject());
}

template class EnemyOf<MainFlight>;
template class EnemyOf<TutorialFlight>;

namespace {
const engine::Register<Enemy> kRegister = Enemy::Registration("Enemy");
}

}  // namespace mokiri
