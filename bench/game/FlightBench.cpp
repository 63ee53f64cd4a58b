// Cost of a frame of flight: the finger steering the plane while all three guns fire at level 10
// (the scene of the flight tests: plane, cameras, bounds and the three bullet pools).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/support/AllocationCounter.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/game/flight/FlightFixture.h"

namespace {

void BM_SteeringAndFiringAtLevel10(benchmark::State& state) {
    engine::Logger::Get().SetCapacity(0);
    flighttest::FlightFixture f(false);
    const int levels[] = {10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0};
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons,
                       mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
    f.Build();
    f.plane->StartPlaying();
    f.Down(flighttest::FlightFixture::At(0.5f, 0.8f));
    f.Frames(120);
    float t = 0;
    const long news = bench::NewCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        f.Move(flighttest::FlightFixture::At(0.5f + 0.3f * std::sin(t), 0.75f + 0.1f * std::sin(2 * t)));
        f.Frames(1);
    }
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) /
                                   static_cast<double>(state.iterations());
    state.counters["shots"] = f.plane->shotsFired;
    engine::Logger::Get().SetCapacity(engine::Logger::kDefaultCapacity);
}
BENCHMARK(BM_SteeringAndFiringAtLevel10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
