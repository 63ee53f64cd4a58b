// Cost of drawing a busy frame offscreen at the phone's 540 x 960: 2,000 moving sprites over a
// few art files, 200 lines and 1,000 live particles, through the SDL software renderer. Split
// into building the frame (sorting, geometry) and the whole frame as the engine runs it.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlBackend.h"

namespace {

constexpr const char* kSprites[] = {"bullets/MainBullet", "bullets/WingBullet", "fx/Spark1", "fx/Smoke1", "pickups/Star",
                                    "plane/PlaneBody"};

class Drift : public engine::Component {
public:
    engine::Vec3 velocity;

protected:
    void Update() override {
        engine::Vec3 p = gameObject().LocalPosition() + velocity * engine::Time::DeltaTime();
        if (p.y > 20) p.y -= 40;
        gameObject().SetLocalPosition(p);
    }
};

struct BusyScene {
    BusyScene(int sprites = 2000, int lines = 200, int emitters = 10) {
        engine.NewEmptyScene("Bench");
        engine.input.SetScreenSize({540, 960});
        std::string error;
        backend = engine::SdlBackend::CreateOffscreen(540, 960, error);
        if (!backend) throw std::runtime_error(error);
        render = std::make_unique<engine::RenderSystem>(engine, *backend, MOKIRI_BENCH_CONTENT);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetPosition({0, 0, -50});
        cam->AddComponent<engine::Camera>();
        engine::Random rng(7);
        for (int i = 0; i < sprites; ++i) {
            auto* o = engine::GameObject::Create("Sprite");
            o->SetPosition({rng.Range(-11.0f, 11.0f), rng.Range(-20.0f, 20.0f), rng.Range(-5.0f, 5.0f)});
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->sprite = kSprites[i % 6];
            r->size = {i % 6 == 5 ? 3.0f : 0.6f, 0};
            r->sortingLayer = i % 6 == 5 ? "plane" : "enemyShots";
            o->AddComponent<Drift>()->velocity = {0, rng.Range(1.0f, 6.0f), 0};
        }
        for (int i = 0; i < lines; ++i) {
            auto* line = engine::GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
            const float x = rng.Range(-11.0f, 11.0f), y = rng.Range(-20.0f, 15.0f);
            line->SetPositions({{x, y, 0}, {x + 1, y + 2, 0}, {x, y + 4, 0}});
            line->SetWidth(0.2f, 0.05f);
        }
        for (int i = 0; i < emitters; ++i) {
            auto* p = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
            p->gameObject().SetPosition({rng.Range(-9.0f, 9.0f), rng.Range(-15.0f, 15.0f), 0});
            p->emissionRate = 100;
            p->startLifetime = 1;
            p->maxParticles = 100;
            p->startSize = 0.3f;
            p->colorOverLifeEnd = {1, 1, 1, 0};
        }
        for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60.0);  // the emitters fill up
    }
    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::RenderSystem> render;
};

void BM_BuildFrame(benchmark::State& state) {
    BusyScene scene;
    engine::RenderFrame frame;
    for (auto _ : state) {
        scene.render->BuildFrame(frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
    state.counters["commands"] = static_cast<double>(frame.commands.size());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

// Arguments: sprites, lines, emitters of 100 particles. The first is the target case; the others
// show what each kind costs alone.
void BM_WholeFrameOffscreen(benchmark::State& state) {
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) scene.engine.Step(1.0 / 60.0);
    int particles = 0;
    for (auto* p : engine::ParticleSystem::AllEmitters()) particles += p->ParticleCount();
    state.counters["particles"] = particles;
    state.counters["rasterisations"] = static_cast<double>(scene.render->Sprites().Rasterisations());
}
BENCHMARK(BM_WholeFrameOffscreen)
    ->Args({2000, 200, 10})
    ->Args({2000, 0, 0})
    ->Args({0, 200, 0})
    ->Args({0, 0, 10})
    ->Args({0, 0, 0})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
