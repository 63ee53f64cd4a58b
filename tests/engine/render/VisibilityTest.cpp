// OnBecameVisible / OnBecameInvisible: once per change, against every camera, headless.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Vec3;

namespace {
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Watcher : public engine::Component {
protected:
    void OnBecameVisible() override { Calls().push_back(gameObject().Name() + " visible"); }
    void OnBecameInvisible() override { Calls().push_back(gameObject().Name() + " invisible"); }
};

struct HeadlessFixture {
    HeadlessFixture() : render(engine, backend, testing_render::FixtureContent()) {
        Calls().clear();
        engine.NewEmptyScene("Test");
        engine.input.SetScreenSize({540, 960});
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
    }
    engine::GameObject* Unit(const std::string& name, Vec3 at) {
        auto* o = engine::GameObject::Create(name);
        o->SetPosition(at);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->sprite = "red";
        r->size = {2, 2};
        o->AddComponent<Watcher>();
        return o;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    engine::Engine engine;
    engine::HeadlessBackend backend;
    engine::RenderSystem render;
    engine::Camera* camera = nullptr;
};
}  // namespace

TEST(Visibility, CrossingTheViewEdgeCallsOncePerChange) {
    HeadlessFixture f;
    // The view's top edge is at y = 20; the unit is 2 units tall.
    auto* unit = f.Unit("Enemy", {0, 30, 0});
    f.Frames(3);
    EXPECT_TRUE(Calls().empty());
    for (float y = 30; y > -30; y -= 0.5f) {
        unit->SetPosition({0, y, 0});
        f.Frames(1);
    }
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enemy visible", "Enemy invisible"}));
    f.Frames(10);
    EXPECT_EQ(Calls().size(), 2u);
}

TEST(Visibility, EdgeOverlapCountsAsVisible) {
    HeadlessFixture f;
    auto* unit = f.Unit("Enemy", {0, 20.9f, 0});  // bottom edge at 19.9: just inside
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enemy visible"}));
    unit->SetPosition({0, 21.1f, 0});
    f.Frames(1);
    EXPECT_EQ(Calls().back(), "Enemy invisible");
}

TEST(Visibility, AnyCameraKeepsItVisible) {
    HeadlessFixture f;
    auto* gui = engine::GameObject::Create("GUICamera");
    gui->SetPosition({100, 0, -10});
    gui->AddComponent<engine::Camera>();
    auto* unit = f.Unit("Star", {0, 0, 0});
    f.Frames(1);
    unit->SetPosition({100, 0, 0});  // out of the main view, into the other camera's
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Star visible"}));
    gui->SetActive(false);
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Star visible", "Star invisible"}));
}

TEST(Visibility, SwitchingTheRendererOffIsLeavingButDeactivationIsSilent) {
    HeadlessFixture f;
    auto* unit = f.Unit("Bullet", {0, 0, 0});
    f.Frames(1);
    unit->GetComponent<engine::SpriteRenderer>()->SetEnabled(false);
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Bullet visible", "Bullet invisible"}));
    unit->GetComponent<engine::SpriteRenderer>()->SetEnabled(true);
    f.Frames(1);
    EXPECT_EQ(Calls().back(), "Bullet visible");
    // A pooled object parked by deactivation gets nothing, and is seen afresh when it returns.
    Calls().clear();
    unit->SetActive(false);
    f.Frames(2);
    EXPECT_TRUE(Calls().empty());
    unit->SetActive(true);
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Bullet visible"}));
}

TEST(Visibility, CallbacksMayDestroyObjectsAndGoInCreationOrder) {
    HeadlessFixture f;
    class Destroyer : public engine::Component {
    protected:
        void OnBecameVisible() override {
            Calls().push_back(gameObject().Name() + " destroys");
            engine::Destroy(&gameObject());
        }
    };
    auto* a = f.Unit("A", {0, 50, 0});
    auto* b = f.Unit("B", {0, 50, 0});
    b->AddComponent<Destroyer>();
    f.Frames(1);
    b->SetPosition({0, 0, 0});
    a->SetPosition({0, 0, 0});
    f.Frames(2);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A visible", "B visible", "B destroys"}));
    EXPECT_EQ(engine::FindObject("B"), nullptr);
}
