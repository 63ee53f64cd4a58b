/*
 * Switches off both this object and the shot that touched it; contacts with any other tag are
 * ignored.
 */
#include "game/combat/EnemyTriggerEvent.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"

namespace mokiri {

namespace {
const engine::Expected kPlayerBullet{engine::NameKind::Tag, "PlayerBullet"};
}

void EnemyTriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Tag() != kPlayerBullet) return;
    // Both objects are deactivated, not destroyed, so they still exist and can be switched on
    // again.
    gameObject().SetActive(false);
    other.gameObject().SetActive(false);
}

namespace {
const engine::Register<EnemyTriggerEvent> kRegister{"EnemyTriggerEvent"};
}

}  // namespace mokiri
