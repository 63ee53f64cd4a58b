// Cost of a frame of flight: the finger steering the plane while all three guns fire at level 10
// (the scene of the flight tests: plane, cameras, bounds and the three bullet pools).
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/game/SteeringFlight.h"

namespace {

void BM_SteeringAndFiringAtLevel10(benchmark::State& state) {
    engine::Logger::Get().SetCapacity(0);
    flighttest::FlightFixture f(false);
    benchgame::MaxGuns(f);
    f.Build();
    benchgame::SteerAndTime(f, state, 120);
    state.counters["shots"] = f.plane->shotsFired;
    engine::Logger::Get().SetCapacity(engine::Logger::kDefaultCapacity);
}
BENCHMARK(BM_SteeringAndFiringAtLevel10)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
