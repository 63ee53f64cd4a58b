/*
 * Moves a pair of planes by which of them still has health, then draws a line from each to the
 * other. Start finds both by path under the first two children, and Update waits until it has
 * both. The lines come last because they must use the positions just set.
 */
#include "game/combat/TeslaEnemy1.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Time.h"
#include "game/combat/Enemy.h"

namespace mokiri {
namespace {
const engine::Register<TeslaEnemy1> kRegister = engine::Register<TeslaEnemy1>("TeslaEnemy1")
                                                    .Field("speed", &TeslaEnemy1::speed)
                                                    .Field("FirstPlane", &TeslaEnemy1::FirstPlane)
                                                    .Field("SecondPlane", &TeslaEnemy1::SecondPlane);

// A plane without an Enemy component counts as dead.
bool Alive(const engine::GameObject& plane) {
    const auto* enemy = plane.GetComponent<Enemy>();
    return enemy && enemy->health > 0;
}

void DrawLine(engine::GameObject& from, const engine::GameObject& to) {
    auto* line = from.GetComponent<engine::LineRenderer>();
    if (!line) return;
    line->SetPositionCount(2);  // allocates only the first time
    line->SetPosition(0, from.Position());
    line->SetPosition(1, to.Position());
}
}  // namespace

void TeslaEnemy1::Start() {
    const engine::GameObject& self = gameObject();
    const engine::GameObject* first = self.Child(0);
    const engine::GameObject* second = self.Child(1);
    FirstPlane.Reset(first ? first->Find(kPlanePath) : nullptr);
    SecondPlane.Reset(second ? second->Find(kPlanePath) : nullptr);
}

void TeslaEnemy1::Update() {
    engine::GameObject* first = FirstPlane.Get();
    engine::GameObject* second = SecondPlane.Get();
    if (!first || !second) return;
    const bool firstAlive = Alive(*first);
    const bool secondAlive = Alive(*second);
    // A share of the remaining distance, not a fixed step: speed 2 in a 0.02 s frame gives 0.04,
    // or 4 percent, so the slide slows as the planes meet.
    const float t = speed * engine::Time::DeltaTime();
    if (firstAlive && !secondAlive) {
        second->SetPosition(engine::Lerp(second->Position(), first->Position(), t));
    } else if (secondAlive && !firstAlive) {
        first->SetPosition(engine::Lerp(first->Position(), second->Position(), t));
    } else {
        // Reached when both live and also when both are dead.
        first->SetPosition(kParked);
        second->SetPosition(kParked);
    }
    DrawLine(*first, *second);
    DrawLine(*second, *first);
}

}  // namespace mokiri
