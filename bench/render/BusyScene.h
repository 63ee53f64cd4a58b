/*
 * Builds a repeatable scene in one constructor and leaves it warmed up, so a caller only has to
 * step or capture it. Each engine step lets Drift move the sprites, and the render system draws
 * through the backend. Layers, backend and render system are set up in that order before any
 * object exists. The render system is built from the engine and the backend, so it is torn down
 * before either.
 */
#pragma once
// The busy frame the render benchmark draws: at the phone's 540 x 960, moving sprites over a few
// art files, zig-zag lines and emitters of 100 particles, filled up for 90 frames. Shared by the
// benchmark and the frame dump that compares drawing paths pixel by pixel.
#include <memory>
#include <stdexcept>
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

namespace benchrender {

// The spawn loop picks entries with i % 6 and treats index 5, the plane, differently, so the
// length and order of this list are tied to that code.
inline constexpr const char* kSprites[] = {"bullets/MainBullet", "bullets/WingBullet", "fx/Spark1",
                                           "fx/Smoke1",          "pickups/Star",       "plane/PlaneBody"};

class Drift : public engine::Component {
public:
    engine::Vec3 velocity;

protected:
    void Update() override {
        engine::Vec3 p = gameObject().LocalPosition() + velocity * engine::Time::DeltaTime();
        // Wraps by a whole 40 units instead of resetting to -20, so the overshoot is kept: 20.05
        // becomes -19.95. Only the top edge is handled, which suits the upward velocities of 1 to
        // 6 given below.
        if (p.y > 20) p.y -= 40;
        gameObject().SetLocalPosition(p);
    }
};

struct BusyScene {
    /// Draws through `backend`; null makes the default offscreen one.
    explicit BusyScene(int sprites = 2000, int lines = 200, int emitters = 10,
                       std::unique_ptr<engine::SdlBackend> own = nullptr) {
        engine::Random::Visual().Seed(11);  // particles the same in every process
        engine.NewEmptyScene("Bench");
        engine.input.SetScreenSize({540, 960});
        engine::LayerRules layers;
        layers.sortingLayers = {"default", "enemyShots", "plane"};
        engine.SetLayers(layers);
        std::string error;
        backend = own ? std::move(own) : engine::SdlBackend::CreateOffscreen(540, 960, error);
        // Has to come before the render system is made, which dereferences backend.
        if (!backend) throw std::runtime_error(error);
        render = std::make_unique<engine::RenderSystem>(engine, *backend, MOKIRI_BENCH_CONTENT);
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetPosition({0, 0, -50});
        cam->AddComponent<engine::Camera>();
        // One generator serves the three loops in turn, so the counts affect the layout: with
        // fewer sprites there are fewer draws, and the lines and emitters land elsewhere. The
        // sprites come first and start in the same places whatever the other counts are.
        engine::Random rng(7);
        for (int i = 0; i < sprites; ++i) {
            auto* o = engine::GameObject::Create("Sprite");
            o->SetPosition({rng.Range(-11.0f, 11.0f), rng.Range(-20.0f, 20.0f), rng.Range(-5.0f, 5.0f)});
            auto* r = o->AddComponent<engine::SpriteRenderer>();
            r->SetSprite(kSprites[i % 6]);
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
            // 100 particles a second living 1 second each settle at 100, exactly the cap; the 90
            // steps below last 1.5 seconds, enough to get there.
            p->emissionRate = 100;
            p->startLifetime = 1;
            p->maxParticles = 100;
            p->startSize = 0.3f;
            p->colorOverLifeEnd = {1, 1, 1, 0};
        }
        for (int i = 0; i < 90; ++i) engine.Step(1.0 / 60.0);  // the emitters fill up
    }
    ~BusyScene() { render.reset(); }

    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::RenderSystem> render;
};

}  // namespace benchrender
