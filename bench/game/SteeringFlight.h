#pragma once
// What the game benchmarks share: the flight fixture with every gun at level 10, and the finger
// steering in loops over the lower screen while the benchmark times one frame each iteration.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "tests/game/flight/FlightFixture.h"

namespace benchgame {

/// The fixture's profile with the health, armor and the three guns at level 10 (before Build).
inline void MaxGuns(flighttest::FlightFixture& f) {
    const int levels[] = {10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0};
    f.prefs->SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    f.prefs->SetString(mokiri::keys::kStarsAndWeapons,
                       mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
}

/// Starts the flight with the finger down, warms up, then steers one frame per iteration and
/// reports the allocations a frame.
inline void SteerAndTime(flighttest::FlightFixture& f, benchmark::State& state, int warmFrames) {
    f.plane->StartPlaying();
    f.Down(flighttest::FlightFixture::At(0.5f, 0.8f));
    f.Frames(warmFrames);
    float t = 0;
    const long news = bench::NewCount();
    for (auto _ : state) {
        t += 1.0f / 60.0f;
        f.Move(flighttest::FlightFixture::At(0.5f + 0.3f * std::sin(t), 0.75f + 0.1f * std::sin(2 * t)));
        f.Frames(1);
    }
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) /
                                   static_cast<double>(state.iterations());
}

}  // namespace benchgame
