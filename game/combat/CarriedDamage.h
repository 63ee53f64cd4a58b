#pragma once
// Boss weapons are shared by the stage bosses and the tutorial's, so the damage they carry may
// sit in either family's carrier; code that writes it does not need to know which.
#include "engine/core/GameObject.h"
#include "game/combat/EnemyDamage.h"
#include "game/intro/Tut_EnemyDamage.h"

namespace mokiri {

/// Writes `damage` into the carrier on `o`, of whichever family; nothing without one.
inline void SetCarriedDamage(engine::GameObject* o, int damage) {
    if (!o) return;
    if (auto* main = o->GetComponent<EnemyDamage>()) main->damage = damage;
    if (auto* tutorial = o->GetComponent<Tut_EnemyDamage>()) tutorial->damage = damage;
}

}  // namespace mokiri
