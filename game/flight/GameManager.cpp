/*
 * Moves the scroll rig along its own up axis in LateUpdate while canMove is set. Start clears
 * canMove, which is static and would otherwise keep its value from the scene before, so the rig
 * stands still until other code sets it.
 */
#include "game/flight/GameManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "engine/input/Input.h"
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
void GameManagerOf<F>::Start() {
    canMove = false;
    engine::Input::SetMultiTouchEnabled(false);
}

template <class F>
void GameManagerOf<F>::LateUpdate() {
    // Scaled by frame time: speed 4 in a 0.02 s frame climbs 0.08 units.
    if (canMove) gameObject().Translate({0, speed * engine::Time::DeltaTime(), 0}, engine::Space::Self);
}

template class GameManagerOf<MainFlight>;
template class GameManagerOf<TutorialFlight>;

namespace {
const engine::Register<GameManager> kRegister = GameManager::Registration("GameManager");
}

}  // namespace mokiri
