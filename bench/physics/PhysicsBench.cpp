// Cost of a frame with many trigger colliders, how it grows with their number, and whether a
// steady frame allocates.
//
// Every allocation is counted: operator new always, and malloc too when the build has no
// AddressSanitizer (which owns malloc then). Box2D allocates through malloc, so only the malloc
// count sees it. The counters are per frame, over the timed frames only, after a warm-up.
// After the table, each figure that has a goal is printed again with the goal beside it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/time/Time.h"

namespace {

constexpr int kColumns = 40;
constexpr float kSpacing = 1.0f;
constexpr float kOrbit = 0.8f;       // each collider circles its grid point, meeting its neighbours
constexpr double kScalingGoal = 12;  // 10 times the colliders may cost at most this many times the time

// Moves its object round a small circle, as scripted enemies and bullets move by transform.
class Orbit : public engine::Component {
public:
    engine::Vec2 center;
    float phase = 0;
    float speed = 2;

protected:
    void Update() override {
        phase += speed * engine::Time::DeltaTime();
        gameObject().SetPosition({center.x + kOrbit * std::cos(phase), center.y + kOrbit * std::sin(phase), 0});
    }
};

class ContactCounter : public engine::Component {
public:
    static inline long events = 0;

protected:
    void OnTriggerEnter(engine::Collider&) override { ++events; }
    void OnTriggerExit(engine::Collider&) override { ++events; }
};

// A grid of colliders `kColumns` wide, each made at its own grid point: made at one point, they
// would all touch each other at the first step (n² contacts, minutes of set-up at 10,000).
struct Scene {
    explicit Scene(int count, bool moving) {
        engine.NewEmptyScene("Bench");
        for (int i = 0; i < count; ++i) {
            engine::GameObject* o = engine::GameObject::Create(std::to_string(i));
            const engine::Vec2 at{(i % kColumns) * kSpacing, (i / kColumns) * kSpacing};
            o->SetPosition({at.x, at.y, 0});
            if (i % 2)
                o->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f};
            else
                o->AddComponent<engine::CircleCollider>()->radius = 0.25f;
            o->AddComponent<ContactCounter>();
            if (moving) {
                auto* orbit = o->AddComponent<Orbit>();
                orbit->center = at;
                orbit->phase = static_cast<float>(i % 7);
                orbit->speed = 1.5f + static_cast<float>(i % 5) * 0.5f;
            }
        }
        for (int i = 0; i < 180; ++i) Frame();  // warm up: pools, tables and Box2D's allocators
    }
    void Frame() { engine.Step(1.0 / 60.0); }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

void RunFrames(benchmark::State& state, bool moving) {
    const auto made = std::chrono::steady_clock::now();
    Scene scene(static_cast<int>(state.range(0)), moving);
    state.counters["setup_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - made).count();
    ContactCounter::events = 0;
    const long news = bench::NewCount(), mallocs = bench::MallocCount();
    for (auto _ : state) scene.Frame();
    const double frames = static_cast<double>(state.iterations());
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) / frames;
    if (bench::CountsMalloc())
        state.counters["mallocs/frame"] = static_cast<double>(bench::MallocCount() - mallocs) / frames;
    state.counters["callbacks/frame"] = static_cast<double>(ContactCounter::events) / frames;
    state.counters["pairs"] = static_cast<double>(scene.physics.PairCount());
}

void BM_FrameMovingColliders(benchmark::State& state) { RunFrames(state, true); }
void BM_FrameRestingColliders(benchmark::State& state) { RunFrames(state, false); }

void BM_Raycast(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), false);
    float x = 0;
    for (auto _ : state) {
        x = std::fmod(x + 0.37f, kColumns * kSpacing);
        benchmark::DoNotOptimize(scene.physics.Raycast({x, -1}, {0, 1}, 100));
    }
}

// The console table, then per benchmark the time at 10 times the colliders over the time at the
// smallest count, and the allocations of a steady frame, each with its goal.
class GoalReporter final : public benchmark::ConsoleReporter {
public:
    // Colour only on a terminal, so that a saved report stays plain text.
    GoalReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // With --benchmark_repetitions the median stands for the runs.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration && !median) || run.error_occurred) continue;
            const std::string name = run.run_name.function_name;
            const long count = std::stol(run.run_name.args.empty() ? "0" : run.run_name.args);
            Result& result = results_[name][count];
            if (result.median && !median) continue;
            result = {run.GetAdjustedCPUTime(), Counter(run, "news/frame"), Counter(run, "mallocs/frame"), median};
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\n");
        for (const auto& [name, byCount] : results_) {
            for (const auto& [count, result] : byCount) {
                if (result.news < 0) continue;
                std::printf("%s/%ld: %.2f news and %.2f mallocs per frame (goal 0)\n", name.c_str(), count, result.news,
                            result.mallocs < 0 ? 0.0 : result.mallocs);
            }
            const auto small = byCount.begin();
            const auto large = byCount.find(small->first * 10);
            if (large == byCount.end() || small->second.time <= 0) continue;
            const double ratio = large->second.time / small->second.time;
            std::printf("%s: %ld colliders take %.1f times the CPU time of %ld (goal at most %.0f times)%s\n",
                        name.c_str(), large->first, ratio, small->first, kScalingGoal,
                        ratio <= kScalingGoal ? "" : "  SHORT");
        }
    }

private:
    struct Result {
        double time = 0;
        double news = -1;
        double mallocs = -1;
        bool median = false;
    };
    static double Counter(const Run& run, const char* key) {
        const auto it = run.counters.find(key);
        return it == run.counters.end() ? -1 : static_cast<double>(it->second);
    }
    std::map<std::string, std::map<long, Result>> results_;
};

}  // namespace

BENCHMARK(BM_FrameMovingColliders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRestingColliders)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    GoalReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
