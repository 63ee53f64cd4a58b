/*
 * Shows part of a ground group when the view arrives and hides the group when the view has left
 * it. Awake hides the units, a trigger contact leads to Activate or to hiding the group, and Rearm
 * puts the group back to its waiting state. The number shown comes from DrawCount, which takes its
 * limits from Range and reads the stage progress that LevelGenerator keeps class-wide.
 */
#include "game/level/GroundEnemiesActivation.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "game/combat/Enemy.h"
#include "game/level/LevelGenerator.h"

namespace mokiri {

namespace {
const engine::Expected kSpawn{engine::NameKind::Tag, "Spawn"};
const engine::Expected kEnemyKill{engine::NameKind::Tag, "EnemyKill"};
constexpr int kKeepLastFrom = 9;  // pieces passed
}  // namespace

// Both limits are inclusive and the result is how many numbers lie between them. With 12 children
// and t = 2, half is 6, so the range is 2 to 5 and the result 4. With 4 children the raw range is
// 2 to 1, which the clamp turns into 2 to 2.
int GroundEnemiesActivation::Range(int childCount, int t, int& low, int& high) {
    const int half = childCount / 2;
    if (t <= 2) {
        low = 2, high = half - 1;
    } else if (t <= 6) {
        low = 3, high = half - 1;
    } else {
        low = 2, high = childCount - 1;
    }
    const int units = std::max(0, childCount - 1);
    // The bottom is cut first because std::clamp needs its lower bound to be no greater than its
    // upper one.
    low = std::min(low, units);
    high = std::clamp(high, low, units);
    return high - low + 1;
}

int GroundEnemiesActivation::DrawCount(int childCount, int t, int lastNumber) {
    if (t >= kKeepLastFrom) return lastNumber;
    int low = 0, high = 0;
    Range(childCount, t, low, high);
    return engine::Random::Game().Range(low, high + 1);
}

void GroundEnemiesActivation::Awake() {
    // Units wait hidden until the view reaches their group.
    if (engine::GameObject* group = gameObject().Parent())
        for (std::size_t i = 0; i < group->ChildCount(); ++i)
            if (engine::GameObject* unit = group->Child(i); unit != &gameObject()) unit->SetActive(false);
}

void GroundEnemiesActivation::OnTriggerEnter(engine::Collider& other) {
    const std::string& tag = other.gameObject().Tag();
    if (tag == kSpawn) {
        Activate();
    } else if (tag == kEnemyKill) {
        if (engine::GameObject* group = gameObject().Parent()) group->SetActive(false);
    }
}

void GroundEnemiesActivation::Activate() {
    engine::GameObject* group = gameObject().Parent();
    if (!group) return;
    const int t = LevelGenerator::terrainsPassed;
    const int childCount = static_cast<int>(group->ChildCount());
    randomNumber = DrawCount(childCount, t, randomNumber);
    if (t < kKeepLastFrom) {
        currentStage = LevelGenerator::currentStage;
        currentTerrainInStage = t;
    }
    // The number may be an old one kept from an earlier activation, so the loop is bounded by the
    // child count as well.
    for (int i = 0; i < randomNumber && i < childCount; ++i)
        if (engine::GameObject* unit = group->Child(static_cast<std::size_t>(i)); unit != &gameObject())
            unit->SetActive(true);
}

void GroundEnemiesActivation::Rearm() {
    engine::GameObject* group = gameObject().Parent();
    if (!group) return;
    group->SetActive(true);
    gameObject().SetActive(true);
    for (std::size_t i = 0; i < group->ChildCount(); ++i) {
        engine::GameObject* unit = group->Child(i);
        if (unit == &gameObject()) continue;
        // The search includes inactive objects, since units may be hidden by now. Reviving comes
        // before hiding, so each unit waits with its new life already set.
        for (Enemy* enemy : unit->GetComponentsInChildren<Enemy>(true)) enemy->Revive();
        unit->SetActive(false);
    }
}

namespace {
const engine::Register<GroundEnemiesActivation> kRegister =
    engine::Register<GroundEnemiesActivation>("GroundEnemiesActivation")
        .Field("randomNumber", &GroundEnemiesActivation::randomNumber)
        .Field("currentStage", &GroundEnemiesActivation::currentStage)
        .Field("currentTerrainInStage", &GroundEnemiesActivation::currentTerrainInStage)
        .Op("Rearm", &GroundEnemiesActivation::Rearm);
}

}  // namespace mokiri
