#include "game/flight/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace mokiri {

namespace {
const engine::Register<GameManager> kRegister = engine::Register<GameManager>("GameManager")
                                                    .Static("canMove", &GameManager::canMove)
                                                    .Field("speed", &GameManager::speed)
                                                    .Field("bossTime", &GameManager::bossTime);
}

GameManager* GameManager::Instance() { return engine::Instance<GameManager>(); }

void GameManager::Awake() {
    // Pooled shots park together out of sight and leave from inside the plane: they must touch
    // neither each other nor the plane.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        physics->SetLayersCollide("PlayerBullet", "PlayerBullet", false);
        physics->SetLayersCollide("Player", "PlayerBullet", false);
    }
}

void GameManager::Start() {
    canMove = false;
    engine::Input::SetMultiTouchEnabled(false);
}

void GameManager::LateUpdate() {
    if (canMove) gameObject().Translate({0, speed * engine::Time::DeltaTime(), 0}, engine::Space::Self);
}

}  // namespace mokiri
