#pragma once
// The real game as the executable runs it, for the benchmarks of the shipped content: the
// engine with every system the app makes, the repository's content, a preference store in
// memory with every upgrade at level 10, and a finger that starts the flight and steers in loops
// while the guns fire.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/ui/ScreenLocator.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"

namespace benchwoods {

inline constexpr float kWidth = 540, kHeight = 960;
inline constexpr double kFrame = 1.0 / 60.0;

/// Every upgrade at level 10, the weapons unlocked as a long-time player has them.
inline void MaxUpgrades(engine::Prefs& prefs) {
    const int levels[] = {10, 10, 10, 10, 10, 0, 0, 0, 0, 0, 0, 0};
    prefs.SetString(mokiri::keys::kLevels, mokiri::profile::Encode(levels, mokiri::profile::kLevelAddends));
    prefs.SetString(mokiri::keys::kStarsAndWeapons,
                    mokiri::profile::Encode(std::vector<int>(6, 0), mokiri::profile::kStarsAddends));
}

struct Stack {
    /// `drawn`: frames go to an offscreen compositor of the phone's size; else nothing is drawn.
    /// `output`: the sound device, as a windowed run asks for it, or none, as --headless.
    explicit Stack(bool drawn, int drawThreads = 0, engine::AudioOutput output = engine::AudioOutput::Headless)
        : audio(engine, MOKIRI_BENCH_CONTENT, output) {
        engine::Logger::Get().SetCapacity(0);
        engine::ProgramRun::Reset();
        engine::Random::Game().Seed(7);
        engine::Prefs::SetCurrent(prefs.get());
        MaxUpgrades(*prefs);
        if (drawn) {
            std::string error;
            sdl = engine::SdlBackend::CreateOffscreen(static_cast<int>(kWidth), static_cast<int>(kHeight), error);
            if (!sdl) throw std::runtime_error(error);
            if (drawThreads > 0) sdl->SetDrawThreads(drawThreads);
        }
        render.emplace(engine, sdl ? static_cast<engine::RenderBackend&>(*sdl) : headless, MOKIRI_BENCH_CONTENT);
        ui.emplace(engine, &*render);
        engine.SetContent(&content);
        engine.input.SetScreenSize({kWidth, kHeight});
    }
    ~Stack() {
        ui.reset();
        render.reset();
        engine::Prefs::SetCurrent(nullptr);
        engine::Logger::Get().SetCapacity(engine::Logger::kDefaultCapacity);
    }

    void Load(const std::string& scene) { engine.LoadSceneNow(scene); }

    /// Touches the start circle, then puts the finger down: from here on every Steer() frame
    /// fires.
    void StartFlight() {
        for (int i = 0; i < 30; ++i) engine.Step(kFrame);
        engine::Vec2 at{kWidth * 0.5f, kHeight * 0.3f};
        if (engine::GameObject* circle = engine::FindObject("StartCircleHolder"))
            if (auto p = engine::LocateOnScreen(*circle)) at = *p;
        engine.input.Feed({engine::InputEvent::Kind::Down, at});
        engine.Step(kFrame);
        engine.input.Feed({engine::InputEvent::Kind::Up, at});
        for (int i = 0; i < 69; ++i) engine.Step(kFrame);
        engine.input.Feed({engine::InputEvent::Kind::Down, {kWidth * 0.5f, kHeight * 0.2f}});
        engine.Step(kFrame);
    }

    /// One frame of steering in loops over the lower part of the screen.
    void Steer() {
        t_ += kFrame;
        const float x = 0.5f + 0.3f * static_cast<float>(std::sin(t_));
        const float y = 0.75f + 0.1f * static_cast<float>(std::sin(2 * t_));
        engine.input.Feed({engine::InputEvent::Kind::Move, {x * kWidth, (1 - y) * kHeight}});
        engine.Step(kFrame);
    }

    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    engine::ContentLibrary content{MOKIRI_BENCH_CONTENT};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::HeadlessBackend headless;
    std::unique_ptr<engine::SdlBackend> sdl;
    std::optional<engine::RenderSystem> render;
    std::optional<engine::UiSystem> ui;
    engine::AnimationSystem animation{engine, MOKIRI_BENCH_CONTENT};
    engine::AudioSystem audio;

private:
    double t_ = 0;
};

}  // namespace benchwoods
