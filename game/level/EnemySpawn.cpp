/*
 * Moves an air wave up with the scroll rig while its routine launches the slots, then destroys the
 * wave. Start begins the routine and Update does the moving, so a halted scroll stops the travel
 * but not the launches. The template bodies live here, so each flight family needs its explicit
 * instantiation below.
 */
#include "game/level/EnemySpawn.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"
#include "game/level/Launches.h"

namespace mokiri {

namespace {
const engine::ExpectedRoutine<EnemySpawn> kSpawnWave{"SpawnWave"};
}

template <class F>
engine::Register<typename F::Wave> EnemySpawnOf<F>::Registration(std::string_view name) {
    using Self = EnemySpawnOf<F>;
    engine::Register<Wave> r(name);
    r.Field("timeBetweenSpawn", &Self::timeBetweenSpawn).Op("SpawnWave", &Self::SpawnWave);
    return r;
}

template <class F>
void EnemySpawnOf<F>::Start() {
    StartRoutine(SpawnWave(), kSpawnWave);
}

template <class F>
void EnemySpawnOf<F>::Update() {
    if (!F::Scroll::canMove) return;
    const auto* scroll = F::Scroll::Instance();
    if (!scroll) return;
    gameObject().Translate({0, scroll->speed * engine::Time::DeltaTime(), 0});
}

template <class F>
engine::Routine EnemySpawnOf<F>::SpawnWave() {
    engine::GameObject& self = gameObject();
    for (std::size_t i = 0; i < self.ChildCount(); ++i) {
        if (engine::GameObject* slot = self.Child(i)) launches::Launch(*slot);
        co_await engine::Wait(timeBetweenSpawn);
    }
    // The loop also waits after the last launch: three slots at 0.35 s start at 0, 0.35 and 0.7,
    // and a 2 s path then removes the wave at about 3.55.
    co_await engine::Wait(launches::FirstClipLength(self) + kLinger);
    engine::Destroy(&self);
}

template class EnemySpawnOf<MainFlight>;
template class EnemySpawnOf<TutorialFlight>;

namespace {
const engine::Register<EnemySpawn> kRegister = EnemySpawn::Registration("EnemySpawn");
}

}  // namespace mokiri
