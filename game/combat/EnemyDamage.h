#pragma once
// The damage a harmful enemy object deals to the plane on contact.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class EnemyDamageOf : public engine::Component {
public:
    using Damage = typename F::Damage;
    static engine::Register<Damage> Registration(std::string_view name) {
        engine::Register<Damage> r(name);
        r.Field("damage", &EnemyDamageOf::damage);
        return r;
    }

    int damage = 0;  // configured
};

class EnemyDamage final : public EnemyDamageOf<MainFlight> {};

}  // namespace mokiri
