// Cost of one whole engine frame: 2,000 active components, each with an update and a running
// routine, alone and together with 1,000 moving trigger colliders; and the allocations a
// steady-state frame makes (there should be none).
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

class Mover : public engine::Component {
public:
    float speed = 1;
    int ticks = 0;
    engine::Routine Blink() {
        for (;;) {
            ++ticks;
            co_await engine::Wait(0.05);
        }
    }

protected:
    void Start() override { StartRoutine(Blink(), "Blink"); }
    void Update() override {
        engine::Vec3 p = gameObject().LocalPosition();
        p.y += speed * engine::Time::DeltaTime();
        gameObject().SetLocalPosition(p);
    }
};

// Circles a grid point, so that neighbouring colliders keep touching and parting.
class Orbit : public engine::Component {
public:
    engine::Vec2 center;
    float phase = 0;

protected:
    void Update() override {
        phase += 2.0f * engine::Time::DeltaTime();
        gameObject().SetPosition({center.x + 0.8f * std::cos(phase), center.y + 0.8f * std::sin(phase), 0});
    }
};

void RunFrames(benchmark::State& state, int colliders) {
    engine::Engine e;
    engine::PhysicsWorld physics(e);
    e.NewEmptyScene("Bench");
    for (int i = 0; i < 2000; ++i) {
        auto* o = engine::GameObject::Create(std::string("m").append(std::to_string(i)));
        o->AddComponent<Mover>()->speed = 0.5f + static_cast<float>(i % 7);
    }
    for (int i = 0; i < colliders; ++i) {
        auto* o = engine::GameObject::Create(std::string("c").append(std::to_string(i)));
        const engine::Vec2 at{static_cast<float>(i % 40), static_cast<float>(i / 40)};
        o->SetPosition({at.x, at.y, 0});  // made at one point, all would touch at the first step
        o->AddComponent<engine::BoxCollider>()->size = {0.5f, 0.5f};
        auto* orbit = o->AddComponent<Orbit>();
        orbit->center = at;
        orbit->phase = static_cast<float>(i % 7);
    }
    for (int i = 0; i < 180; ++i) e.Step();  // settle: starts, pools, Box2D's allocators
    const long news = bench::NewCount();
    for (auto _ : state) e.Step();
    state.counters["news/frame"] = static_cast<double>(bench::NewCount() - news) /
                                   static_cast<double>(state.iterations());
}

void BM_Frame2000Components(benchmark::State& state) { RunFrames(state, 0); }
void BM_Frame2000ComponentsAnd1000Colliders(benchmark::State& state) { RunFrames(state, 1000); }
BENCHMARK(BM_Frame2000Components)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Frame2000ComponentsAnd1000Colliders)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
