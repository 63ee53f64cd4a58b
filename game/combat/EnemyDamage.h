#pragma once
// The damage a harmful enemy object deals to the plane on contact. Rockets and long bullets grow
// stronger with the stage when they start; pooled bullets get theirs from the unit that fires.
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

    /// The damage an object of this name starts with, at `currentStage`.
    static int StartDamage(std::string_view objectName, int configured, int currentStage);

protected:
    void Start() override;
};

class EnemyDamage final : public EnemyDamageOf<MainFlight> {};

}  // namespace mokiri
