// Cost of one frame of the object model: 2,000 active components, each with an update and a
// running routine, and the allocations a steady-state frame makes (there should be none).
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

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

void BM_FrameWith2000Components(benchmark::State& state) {
    engine::Engine e;
    e.NewEmptyScene("Bench");
    for (int i = 0; i < 2000; ++i) {
        auto* o = engine::GameObject::Create(std::string("m").append(std::to_string(i)));
        o->AddComponent<Mover>()->speed = 0.5f + (i % 7);
    }
    for (int i = 0; i < 120; ++i) e.Step();  // settle: starts, first routine segments
    long before = bench::AllocationCount();
    long frames = 0;
    for (auto _ : state) {
        e.Step();
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_FrameWith2000Components)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
