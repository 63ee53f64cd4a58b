#include "game/combat/EnemyDamage.h"

#include <array>

#include "engine/core/GameObject.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

namespace {
/// Tested in this order, the first part of the name that matches wins: "LongBulletJepPack"
/// must come before the "LongBullet" it contains.
struct StageGrowth {
    std::string_view namePart;
    int perStage;
    int extra;
};
constexpr std::array<StageGrowth, 3> kGrowth = {{
    {"Rocket", 20, 80},
    {"LongBulletJepPack", 12, 0},
    {"LongBullet", 15, 0},
}};
}  // namespace

template <class F>
int EnemyDamageOf<F>::StartDamage(std::string_view objectName, int configured, int currentStage) {
    for (const StageGrowth& g : kGrowth)
        if (objectName.find(g.namePart) != std::string_view::npos)
            return configured + g.perStage * currentStage + g.extra;
    return configured;
}

template <class F>
void EnemyDamageOf<F>::Start() {
    damage = StartDamage(gameObject().Name(), damage, F::Level::currentStage);
}

template class EnemyDamageOf<MainFlight>;
template class EnemyDamageOf<TutorialFlight>;

namespace {
const engine::Register<EnemyDamage> kRegister = EnemyDamage::Registration("EnemyDamage");
}
}  // namespace mokiri
