#pragma once
// An enemy unit. So far it carries what the plane's ramming needs: its health and TakeDamage,
// which destroys it once its health is gone; drops, score and firing come with the waves.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class EnemyOf : public engine::Component {
public:
    using Unit = typename F::Unit;
    static engine::Register<Unit> Registration(std::string_view name);

    int health = 100;  // configured
    bool dead = false;

    void TakeDamage(int damage);
};

class Enemy final : public EnemyOf<MainFlight> {};

}  // namespace mokiri
