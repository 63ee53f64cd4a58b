// Cost of the animation phase: 500 objects, each looping a clip with four curves (two on the
// object's transform, two on a child: its scale and a colour field) and an event, advanced,
// applied and fired for one frame. Target: under 0.5 ms a frame, and no allocation.
#include <benchmark/benchmark.h>

#include "bench/support/AllocationCounter.h"
#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"

namespace {

class Tinted : public engine::Component {
public:
    engine::Color color;
    int pulses = 0;
    void Pulse() { ++pulses; }
};
const engine::Register<Tinted> kTinted =
    engine::Register<Tinted>("Tinted").Field("color", &Tinted::color).Op("Pulse", &Tinted::Pulse);

constexpr int kObjects = 500;

void BM_Animate500Objects(benchmark::State& state) {
    engine::Engine e;
    engine::AnimationSystem anims(e, MOKIRI_SOURCE_DIR "/bench/anim/fixtures");
    e.NewEmptyScene("Bench");
    std::vector<engine::Animation*> players;
    for (int i = 0; i < kObjects; ++i) {
        auto* o = engine::GameObject::Create("Enemy" + std::to_string(i));
        o->AddComponent<Tinted>();
        engine::GameObject::Create("Body", o)->AddComponent<Tinted>();
        auto* a = o->AddComponent<engine::Animation>();
        a->AddClip("Bench/Hover");
        a->Play("Hover");
        a->State("Hover")->SetTime((i % 60) / 60.0);  // spread the laps
        players.push_back(a);
    }
    for (int i = 0; i < 5; ++i) e.Step();  // bind and settle
    const long before = bench::NewCount();
    long frames = 0;
    for (auto _ : state) {
        anims.Animate(1.0f / 60.0f);
        ++frames;
    }
    state.counters["allocs/frame"] = static_cast<double>(bench::NewCount() - before) / static_cast<double>(frames);
    state.counters["objects"] = kObjects;
    benchmark::DoNotOptimize(players.front()->gameObject().LocalPosition());
}
BENCHMARK(BM_Animate500Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
