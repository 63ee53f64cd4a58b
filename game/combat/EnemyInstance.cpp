/*
 * Ties the clip of the object's first child to visibility: coming into view plays it, leaving
 * stops it.
 */
#include "game/combat/EnemyInstance.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace mokiri {

void EnemyInstance::OnBecameVisible() {
    engine::GameObject* first = gameObject().Child(0);
    if (auto* animation = first ? first->GetComponent<engine::Animation>() : nullptr) animation->Play();
}

void EnemyInstance::OnBecameInvisible() {
    engine::GameObject* first = gameObject().Child(0);
    if (!first) return;
    if (auto* animation = first->GetComponent<engine::Animation>()) animation->Stop();
    // Runs even when the child has no animation, so a child that was switched off is active again
    // for the next appearance.
    first->SetActive(true);
}

namespace {
const engine::Register<EnemyInstance> kRegister{"EnemyInstance"};
}

}  // namespace mokiri
