/*
 * Picks bullets from the sibling pool in turn, one for each event from the clip. The shot is only
 * requested here: the bullet sees the flag in its own update and launches itself. Without a
 * parent, a pool or any children in it, the event does nothing.
 */
#include "game/combat/FireEvent.h"

#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "game/combat/EnemyBullet.h"

namespace mokiri {
namespace {
constexpr std::string_view kBulletPool = "BulletPool";

const engine::Register<FireEvent> kRegister = engine::Register<FireEvent>("FireEvent")
                                                  .Field("BossGun", &FireEvent::BossGun)
                                                  .Field("bulletIndex", &FireEvent::bulletIndex)
                                                  .Op("BossGunFireBullet", &FireEvent::BossGunFireBullet);
}  // namespace

void FireEvent::BossGunFireBullet() {
    const engine::GameObject* parent = gameObject().Parent();
    const engine::GameObject* pool = parent ? parent->Find(kBulletPool) : nullptr;
    if (!pool || pool->ChildCount() == 0) return;
    // Past the end as well as at it: the pool may have lost children since the last shot.
    if (bulletIndex < 0 || static_cast<std::size_t>(bulletIndex) >= pool->ChildCount()) bulletIndex = 0;
    engine::GameObject* child = pool->Child(static_cast<std::size_t>(bulletIndex));
    // Moved on before the bullet is checked, so a busy bullet cannot hold up the gun. In a pool of
    // 3, index 2 uses the last child and becomes 3, which the next event turns back to 0.
    ++bulletIndex;
    if (auto* bullet = child->GetComponent<EnemyBullet>(); bullet && bullet->available) bullet->initialized = true;
}

}  // namespace mokiri
