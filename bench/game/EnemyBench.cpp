// Cost of a frame of a stage's fight on the ground: sixty armed ground units in view, each firing
// from the shared enemy bullet pool, while the plane steers and fires all three guns at level 10
// into them (they are made too tough to die, so the frame stays the same). The plane is hit by
// their shots too, so its contact handling is part of the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/game/SteeringFlight.h"
#include "game/combat/Enemy.h"

namespace {

void BM_SixtyGroundUnitsFiring(benchmark::State& state) {
    engine::Logger::Get().SetCapacity(0);
    flighttest::FlightFixture f(false);
    benchgame::MaxGuns(f);
    f.Build();
    f.Load("Enemies/EnemyBulletPool");
    const char* kinds[] = {"TankStatic", "Turret1", "Turret2", "ShipMobile"};
    engine::GameObject* camera = &f.camera->gameObject();
    std::vector<engine::GameObject*> units;
    for (int i = 0; i < 60; ++i) {
        engine::GameObject* unit = f.Load(std::string("Enemies/Ground/") + kinds[i % 4]);
        unit->SetParent(camera, false);  // they stay in view while the view climbs
        unit->SetLocalPosition({static_cast<float>(i % 10) * 2.2f - 10, static_cast<float>(i / 10) * 3 - 2, 100});
        units.push_back(unit);
    }
    f.Frames(1);
    for (engine::GameObject* unit : units)
        unit->Find("Unit/Body")->GetComponent<mokiri::Enemy>()->health = 1'000'000'000;
    benchgame::SteerAndTime(f, state, 240);
    engine::Logger::Get().SetCapacity(engine::Logger::kDefaultCapacity);
}
BENCHMARK(BM_SixtyGroundUnitsFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
