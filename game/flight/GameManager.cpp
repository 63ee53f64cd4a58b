#include "game/flight/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Scroll> GameManagerOf<F>::Registration(std::string_view name) {
    using Self = GameManagerOf<F>;
    engine::Register<Scroll> r(name);
    r.Static("canMove", &canMove).Field("speed", &Self::speed).Field("bossTime", &Self::bossTime);
    return r;
}

template <class F>
typename F::Scroll* GameManagerOf<F>::Instance() {
    return engine::Instance<Scroll>();
}

template <class F>
void GameManagerOf<F>::Awake() {
    // Pooled shots park together out of sight and leave from inside the plane: they must touch
    // neither each other nor the plane.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) {
        physics->SetLayersCollide("PlayerBullet", "PlayerBullet", false);
        physics->SetLayersCollide("Player", "PlayerBullet", false);
    }
}

template <class F>
void GameManagerOf<F>::Start() {
    canMove = false;
    engine::Input::SetMultiTouchEnabled(false);
}

template <class F>
void GameManagerOf<F>::LateUpdate() {
    if (canMove) gameObject().Translate({0, speed * engine::Time::DeltaTime(), 0}, engine::Space::Self);
}

template class GameManagerOf<MainFlight>;
template class GameManagerOf<TutorialFlight>;

namespace {
const engine::Register<GameManager> kRegister = GameManager::Registration("GameManager");
}

}  // namespace mokiri
