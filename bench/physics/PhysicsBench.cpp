// Cost of a frame with many trigger colliders, and whether a steady frame allocates.
//
// Every allocation is counted: operator new always, and malloc too when the build has no
// AddressSanitizer (which owns malloc then). Box2D allocates through malloc, so only the malloc
// count sees it. The counters are per frame, over the timed frames only, after a warm-up.
#include <benchmark/benchmark.h>

#include <cmath>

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
constexpr float kOrbit = 0.8f;  // each collider circles its grid point, meeting its neighbours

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
    Scene scene(static_cast<int>(state.range(0)), moving);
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

}  // namespace

BENCHMARK(BM_FrameMovingColliders)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRestingColliders)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Raycast)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
