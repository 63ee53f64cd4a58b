#pragma once
// An empty scene with the render system (particles advance in its animation phase) for the
// small effect components, built object by object in code.
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/log/Log.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"

namespace effectstest {

inline std::filesystem::path ContentRoot() {
    const char* root = std::getenv("MOKIRI_CONTENT");
    return root ? root : MOKIRI_SOURCE_DIR "/content";
}

struct EffectsFixture {
    EffectsFixture() {
        engine::ProgramRun::Reset();
        engine::Random::Visual().Seed(3);
        engine::Logger::Get().Clear();
        engine.NewEmptyScene("Effects");
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    /// Frames for `seconds` of real time at `timeScale`.
    void Seconds(double seconds, float timeScale = 1) {
        engine::Time::SetTimeScale(timeScale);
        Frames(static_cast<int>(seconds * 60 + 0.5));
    }

    engine::Engine engine;
    engine::HeadlessBackend backend;
    engine::RenderSystem render{engine, backend, ContentRoot()};
};

}  // namespace effectstest
