#include "bench/woods/WaveFrame.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "bench/woods/Barrage.h"
#include "bench/woods/Figures.h"
#include "bench/woods/OneCore.h"
#include "bench/woods/WoodsStack.h"
#include "engine/core/Spawn.h"
#include "game/flight/MokiriPlane.h"
#include "game/level/EnemySpawn.h"
#include "game/level/LevelGenerator.h"

namespace benchwoods {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBullets = 300;
constexpr int kFrames = 600;
// The hardest advanced waves, kept three on screen: a wave that has gone is sent again.
constexpr std::array<int, 3> kWaves = {6, 8, 10};

struct Waves {
    /// Sends again each wave that is gone; false when the content has none of them.
    bool Keep() {
        for (std::size_t i = 0; i < kWaves.size(); ++i) {
            if (live[i].Get()) continue;
            live[i].Reset(engine::Spawn("EnemyWaves/Advanced/EnemyWaveAdvanced" + std::to_string(kWaves[i]),
                                        {0, CameraY() + 22, 0}, {0, 0, 0}));
            if (live[i].Get()) ++sent;
        }
        return OnScreen() > 0;
    }
    int OnScreen() const {
        return static_cast<int>(std::count_if(live.begin(), live.end(), [](auto& w) { return w.Get() != nullptr; }));
    }
    std::array<engine::Ref<engine::GameObject>, 3> live;
    int sent = 0;
};

}  // namespace

void HardWaveFrame() {
    PinToOneCore();
    Stack stack(false);
    mokiri::LevelGenerator::currentStage = 13;
    stack.Load("Woods");
    stack.StartFlight();
    Barrage barrage(kBullets);
    Waves waves;
    // Sustained: the plane stays alive, so that every frame is one of the fight.
    auto between = [&] {
        mokiri::MokiriPlane::health = std::max(mokiri::MokiriPlane::health, 1 << 20);
        barrage.Fire();
        waves.Keep();
    };
    for (int i = 0; i < 120; ++i) {
        between();
        stack.Steer();
    }
    std::vector<double> times;
    times.reserve(kFrames);
    long allocations = 0;
    int wavesOnScreen = 0, bulletsInFlight = 0;
    const int sentBefore = waves.sent;
    for (int i = 0; i < kFrames; ++i) {
        between();  // spawning a wave that has gone is not the frame's cost
        wavesOnScreen += waves.OnScreen();
        bulletsInFlight += barrage.InFlight();
        const long a0 = Allocations();
        const auto t0 = Clock::now();
        stack.Steer();
        times.push_back(Seconds(t0));
        allocations += Allocations() - a0;
    }
    const Percentiles p(times);
    Figure("stage 13 hard frame: advanced waves on screen (mean)", static_cast<double>(wavesOnScreen) / kFrames,
           "waves");
    Figure("stage 13 hard frame: waves sent again while measured", waves.sent - sentBefore, "waves");
    Figure("stage 13 hard frame: enemy bullets in flight (mean)", static_cast<double>(bulletsInFlight) / kFrames,
           "bullets");
    Figure("stage 13 hard frame, simulation p50 (one core)", p.p50 * 1e3, "ms");
    Figure("stage 13 hard frame, simulation p99 (one core)", p.p99 * 1e3, "ms", Goal::AtMost, 0.3);
    Figure("stage 13 hard frame: allocations a frame", static_cast<double>(allocations) / kFrames, "allocs",
           Goal::AtMost, 0);
    UnpinAll();
}

}  // namespace benchwoods
