#pragma once
// A headless engine on the repository's content with physics and animation, and a plane
// controller that is switched off so that the playfield bounds and fire points are the ones a
// test writes (its own frame would read them from scene objects).
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/flight/PlaneManager.h"

namespace testing_combat {

std::string ContentRoot();

struct ShotFixture {
    ShotFixture();

    void Frames(int n);
    /// A live copy of a pool template; fails the test when it does not load.
    engine::GameObject* SpawnPool(const std::string& resourcePath);
    static void Place(engine::GameObject* o, float x, float y) { o->SetPosition({x, y, 0}); }

    engine::ContentLibrary content{ContentRoot()};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::AnimationSystem anims{engine, ContentRoot()};

    mokiri::PlaneManager* plane = nullptr;
    engine::GameObject* firePoint = nullptr;
    engine::GameObject* wingFirePoint = nullptr;
    engine::GameObject* sideFirePoint = nullptr;
};

}  // namespace testing_combat
