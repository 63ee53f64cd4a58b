#include "ShotFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/reflect/ProgramRun.h"

namespace testing_combat {

using engine::GameObject;

std::string ContentRoot() {
    if (const char* env = std::getenv("MOKIRI_CONTENT"); env && *env) return env;
    return MOKIRI_SOURCE_DIR "/content";
}

ShotFixture::ShotFixture() {
    engine::ProgramRun::Reset();
    engine::Logger::Get().Clear();
    engine.SetContent(&content);
    engine.NewEmptyScene("ShotTest");

    // The plane root's first child holds the body and the fire points, as in a stage scene.
    GameObject* root = GameObject::Create("PlaneHolder");
    GameObject* holder = GameObject::Create("PlaneBody", root);
    GameObject::Create("MokiriPlane", holder);
    firePoint = GameObject::Create("FirePosition", holder);
    wingFirePoint = GameObject::Create("WingFirePosition", holder);
    sideFirePoint = GameObject::Create("SideFirePosition", holder);

    plane = root->AddComponent<mokiri::PlaneManager>();
    plane->SetEnabled(false);
    plane->firePosition.Reset(firePoint);
    plane->wingFirePosition.Reset(wingFirePoint);
    plane->sideFirePosition.Reset(sideFirePoint);
    // The view is 40 units tall around the origin; the playfield runs ±15 in x.
    plane->boundLeft = -15;
    plane->boundRight = 15;
    plane->boundUp = 20;
    plane->boundDown = -20;
}

void ShotFixture::Frames(int n) {
    for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
}

GameObject* ShotFixture::SpawnPool(const std::string& resourcePath) {
    GameObject* pool = engine::Spawn(resourcePath);
    EXPECT_NE(pool, nullptr) << resourcePath << " did not load";
    return pool;
}

}  // namespace testing_combat
