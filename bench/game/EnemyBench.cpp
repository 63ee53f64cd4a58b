// Cost of a frame of a stage's fight on the ground: sixty armed ground units in view, each firing
// from the shared enemy bullet pool, while the plane steers and fires all three guns at level 10
// into them (they are made too tough to die, so the frame stays the same). The plane is hit by
// their shots too, so its contact handling is part of the frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "game/combat/Enemy.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/game/flight/FlightFixture.h"

namespace {

void BM_SixtyGroundUnitsFiring(benchmark::State& state) {
    engine::Logger::Get().SetCapacity(0);
    flighttest::FlightFixture f(false);
    const int levels[] = {10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0};
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons,
                       mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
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
    f.plane->StartPlaying();
    f.Down(flighttest::FlightFixture::At(0.5f, 0.8f));
    f.Frames(240);
    float t = 0;
    const long news = bench::NewCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        f.Move(flighttest::FlightFixture::At(0.5f + 0.3f * std::sin(t), 0.75f + 0.1f * std::sin(2 * t)));
        f.Frames(1);
    }
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) /
                                   static_cast<double>(state.iterations());
    engine::Logger::Get().SetCapacity(engine::Logger::kDefaultCapacity);
}
BENCHMARK(BM_SixtyGroundUnitsFiring)->Unit(benchmark::kMicrosecond);

}  // namespace
