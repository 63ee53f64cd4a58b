#pragma once
// The root of a spawned air wave. Each child is one slot: its first child plays the member's
// flight path (the enemy inside it) when the slot is launched. The wave travels with the view, so
// the paths are screen paths; it launches its slots one after another and removes itself once the
// last member's flight is over.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class EnemySpawnOf : public engine::Component {
public:
    using Wave = typename F::Wave;
    static engine::Register<Wave> Registration(std::string_view name);

    static constexpr float kLinger = 0.5f;  // after the first slot's path, before the wave goes

    float timeBetweenSpawn = 0.35f;

    engine::Routine SpawnWave();

protected:
    void Start() override;
    void Update() override;
};

class EnemySpawn final : public EnemySpawnOf<MainFlight> {};

}  // namespace mokiri
