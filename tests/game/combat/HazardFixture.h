#pragma once
// An empty scene with physics and clips for the hazards that need no plane: objects are built in
// code, and the few clips and the one template they play or spawn are stand-ins of one second
// (tests/game/combat/fixtures), so a test controls exactly how long each lasts.
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/ProgramRun.h"

namespace testing_combat {

inline std::string HazardFixtureRoot() { return MOKIRI_SOURCE_DIR "/tests/game/combat/fixtures"; }

struct HazardFixture {
    HazardFixture() {
        engine::ProgramRun::Reset();
        engine::Random::Game().Seed(7);
        engine::Logger::Get().Clear();
        engine.SetContent(&content);
        engine.NewEmptyScene("Hazards", 1);
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }

    static engine::GameObject* Object(const std::string& name, engine::GameObject* parent = nullptr,
                                      engine::Vec3 at = {}) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->SetLocalPosition(at);
        return o;
    }

    /// An Animation holding stand-in clips ("Hazards/NAME"), none playing.
    static engine::Animation* Clips(engine::GameObject* o, const std::vector<std::string>& names) {
        auto* animation = o->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        for (const std::string& name : names) animation->AddClip("Hazards/" + name);
        return animation;
    }

    engine::ContentLibrary content{HazardFixtureRoot()};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::AnimationSystem animation{engine, HazardFixtureRoot()};
};

}  // namespace testing_combat
