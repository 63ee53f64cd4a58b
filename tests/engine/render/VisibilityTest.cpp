// OnBecameVisible / OnBecameInvisible: once per change, against every camera, headless.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/render/RenderFixture.h"

using engine::Vec3;

namespace {
// One log shared by all tests in this file, since the components that write to it are created by
// the engine and have no link to the test. Entries stand in the order the callbacks ran, which
// several tests compare.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Watcher : public engine::Component {
protected:
    void OnBecameVisible() override { Calls().push_back(gameObject().Name() + " visible"); }
    void OnBecameInvisible() override { Calls().push_back(gameObject().Name() + " invisible"); }
};

// A scene with one camera and a renderless backend, where each Step runs the visibility pass. The
// engine and backend must stay declared before the render system: members are built in that order,
// and the render system is given both.
struct HeadlessFixture {
    HeadlessFixture() : render(engine, backend, testing_render::FixtureContent()) {
        // The log outlives a fixture, so it is emptied here, or the calls of an earlier test would
        // be compared too.
        Calls().clear();
        engine.NewEmptyScene("Test");
        // The view is 40 units high, so at 540 by 960 it is 40 * 540 / 960 = 22.5 wide. That puts
        // anything at x = 100 or y = 100 well outside it.
        engine.input.SetScreenSize({540, 960});
        auto* cam = engine::GameObject::Create("Main Camera");
        cam->SetPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
    }
    // The sprite is 2 by 2, so its bounds reach 1 unit from the position to each side; the edge
    // positions in the tests rest on that.
    engine::GameObject* Unit(const std::string& name, Vec3 at) {
        auto* o = engine::GameObject::Create(name);
        o->SetPosition(at);
        auto* r = o->AddComponent<engine::SpriteRenderer>();
        r->SetSprite("red");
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
    // A renderer starts out as not visible, so being out of view from the beginning is no change
    // and brings no call.
    f.Frames(3);
    EXPECT_TRUE(Calls().empty());
    // The unit passes through the whole view in 120 steps of half a unit. Only the frames where it
    // enters and leaves may call, however many it spends inside.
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
    // The bottom edge is now at 21.1 - 1 = 20.1, just past the view's edge at 20.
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
    // The unit changes views between two passes, so each pass finds some camera that sees it and
    // no call is made. Checking per camera would report it leaving and entering.
    unit->SetPosition({100, 0, 0});  // out of the main view, into the other camera's
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Star visible"}));
    // The unit does not move here; it leaves because an inactive camera no longer counts.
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
    // Deactivation also forgets that the object was visible. If it did not, coming back in the
    // same place would look like no change and there would be no call.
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
    // Both start out of view, and this frame settles that, so the next one brings a change for
    // both at once.
    f.Frames(1);
    // B is moved before A to show that the calls follow the order of creation and not the order of
    // moving.
    b->SetPosition({0, 0, 0});
    a->SetPosition({0, 0, 0});
    f.Frames(2);
    // B's two components both hear the call, in the order they were added. The second frame adds
    // nothing, so the destroyed object is no longer reported.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A visible", "B visible", "B destroys"}));
    EXPECT_EQ(engine::FindObject("B"), nullptr);
}

// Bounds are kept from frame to frame and made again only when something they depend on moved;
// each row changes one such thing after the bounds were made once.
TEST(Visibility, KeptBoundsFollowEveryChangeTheyDependOn) {
    // The bounds give the lower left corner and then the size, and they are compared only when
    // shows is true.
    struct Case {
        const char* change;
        void (*apply)(engine::GameObject& unit, engine::SpriteRenderer& r);
        bool shows;
        engine::Rect bounds;
    };
    const Case cases[] = {
        {"nothing", [](engine::GameObject&, engine::SpriteRenderer&) {}, true, {-1, -1, 2, 2}},
        {"own position",
         [](engine::GameObject& u, engine::SpriteRenderer&) {
             u.SetPosition({3, 4, 0});
         },
         true,
         {2, 3, 2, 2}},
        {"parent position",
         [](engine::GameObject& u, engine::SpriteRenderer&) {
             u.Parent()->SetLocalPosition({-5, 0, 0});
         },
         true,
         {-6, -1, 2, 2}},
        {"parent scale",
         [](engine::GameObject& u, engine::SpriteRenderer&) {
             u.Parent()->SetLocalScale({2, 3, 1});
         },
         true,
         {-2, -3, 4, 6}},
        {"rotation",
         [](engine::GameObject& u, engine::SpriteRenderer& r) {
             // A 4 by 2 sprite turned by 90 degrees is 2 wide and 4 high, which puts its corner at
             // (-1, -2).
             r.size = {4, 2};
             u.SetLocalEulerAngles({0, 0, 90});
         },
         true,
         {-1, -2, 2, 4}},
        {"size field",
         [](engine::GameObject&, engine::SpriteRenderer& r) {
             r.size = {6, 2};
         },
         true,
         {-3, -1, 6, 2}},
        {"sprite, its aspect kept",
         [](engine::GameObject&, engine::SpriteRenderer& r) {
             // The height of 0 follows the new sprite's 4 to 1 aspect: 2 / 4 = 0.5 high, so the
             // corner is at y = -0.25.
             r.size = {2, 0};
             r.SetSprite("fx/wide");
         },
         true,
         {-1, -0.25f, 2, 0.5f}},
        {"sprite written as an animation writes it",
         [](engine::GameObject&, engine::SpriteRenderer& r) {
             r.size = {2, 0};
             // The string is written in place through reflection, bypassing SetSprite, so
             // FieldWritten has to follow it to announce the change.
             const engine::FieldInfo* field = engine::TypeOf<engine::SpriteRenderer>::info->FindField("sprite");
             *field->As<std::string>(r) = "fx/wide";
             engine::ComponentAccess::FieldWritten(r);
         },
         true,
         {-1, -0.25f, 2, 0.5f}},
        {"sprite cleared", [](engine::GameObject&, engine::SpriteRenderer& r) { r.SetSprite(""); }, false, {}},
        {"transparent", [](engine::GameObject&, engine::SpriteRenderer& r) { r.color.a = 0; }, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        HeadlessFixture f;
        auto* holder = engine::GameObject::Create("Holder");
        auto* unit = f.Unit("Unit", {0, 0, 0});
        unit->SetParent(holder);
        auto* r = unit->GetComponent<engine::SpriteRenderer>();
        engine::Rect before;
        // This first call is what makes the test mean something: without it the bounds would be
        // worked out for the first time after the change, and stale ones could not show up.
        ASSERT_TRUE(r->Bounds(before));  // made once, then kept
        c.apply(*unit, *r);
        engine::Rect now;
        ASSERT_EQ(r->Bounds(now), c.shows);
        if (!c.shows) continue;
        // Compared with a tolerance because turning by 90 degrees goes through floating-point
        // sines and cosines.
        EXPECT_NEAR(now.x, c.bounds.x, 1e-4f);
        EXPECT_NEAR(now.y, c.bounds.y, 1e-4f);
        EXPECT_NEAR(now.w, c.bounds.w, 1e-4f);
        EXPECT_NEAR(now.h, c.bounds.h, 1e-4f);
    }
}

// The tree never moves, so each change must come from testing its kept bounds and its layer
// against the cameras again. Every frame after the first undoes or breaks one condition, so the
// calls strictly alternate.
TEST(Visibility, MovingTheCameraOrItsMaskChangesWhatIsSeenWithTheBoundsKept) {
    HeadlessFixture f;
    auto* unit = f.Unit("Tree", {0, 0, 0});
    unit->SetLayer("Ground");
    f.Frames(1);
    f.camera->gameObject().SetPosition({0, 100, -10});  // the view moves away from the tree
    f.Frames(1);
    f.camera->gameObject().SetPosition({0, 0, -10});
    f.Frames(1);
    f.camera->cullingMask = {"Air"};  // a mask without the tree's layer
    f.Frames(1);
    f.camera->cullingMask = {"Air", "Ground"};
    f.Frames(1);
    // Layer names match as a whole: Air2 is not covered by the mask entry Air.
    unit->SetLayer("Air2");
    f.Frames(1);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Tree visible", "Tree invisible", "Tree visible", "Tree invisible",
                                                 "Tree visible", "Tree invisible"}));
}

namespace {
class InvisibleOnly : public engine::Component {
protected:
    void OnBecameInvisible() override { Calls().push_back(gameObject().Name() + " invisible"); }
};

engine::GameObject* Decor(const std::string& name, Vec3 at) {
    auto* o = engine::GameObject::Create(name);
    o->SetPosition(at);
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite("red");
    r->size = {2, 2};
    return o;
}

// Tells whether the pass has this object's renderer on its list. It says nothing of whether the
// object is in view.
bool Watched(const engine::GameObject& o) {
    const auto& w = engine::Renderer::Watched();
    return std::find(w.begin(), w.end(), o.GetComponent<engine::Renderer>()) != w.end();
}

/// A renderer that nobody hears goes in and out of the view once, so the pass learns that a
/// lone sprite renderer hears nothing.
void LearnThatSpritesHearNothing(HeadlessFixture& f) {
    auto* o = Decor("Learner", {0, 0, 0});
    f.Frames(1);
    o->SetPosition({0, 100, 0});
    f.Frames(1);
    // What was learned outlasts this object: a lone sprite renderer made later is left off the
    // list from the start, even before a pass has run.
    engine::Destroy(o);
    f.Frames(1);
}
}  // namespace

// The pass checks only renderers whose objects may hear its callbacks; the others still answer
// IsVisible, worked out when asked, and a class with one callback of its own keeps its renderer
// in the pass.
TEST(Visibility, RenderersNobodyHearsLeaveThePassAndStillAnswer) {
    HeadlessFixture f;
    auto* early = Decor("Early", {0, 100, 0});  // made before the pass knew
    LearnThatSpritesHearNothing(f);
    auto* late = Decor("Late", {0, 0, 0});
    auto* enemy = f.Unit("Enemy", {0, 100, 0});
    auto* bullet = Decor("Bullet", {0, 100, 0});
    bullet->AddComponent<InvisibleOnly>();
    f.Frames(1);
    EXPECT_FALSE(Watched(*early));
    EXPECT_FALSE(Watched(*late));
    EXPECT_TRUE(Watched(*enemy));
    // Two rounds, because a renderer could be dropped from the list after its first trip through
    // the view; the second round would then lack its calls.
    for (int round = 0; round < 2; ++round)
        for (float y : {0.0f, 100.0f}) {
            for (auto* o : {early, late, enemy, bullet}) o->SetPosition({0, y, 0});
            f.Frames(1);
            for (auto* o : {early, late, enemy, bullet})
                EXPECT_EQ(o->GetComponent<engine::Renderer>()->IsVisible(), y == 0) << o->Name() << " at " << y;
        }
    // Checked again after the rounds: the bullet has no handler for becoming visible, and that
    // alone must not take it off the list.
    EXPECT_TRUE(Watched(*bullet));
    EXPECT_EQ(Calls(), (std::vector<std::string>{"Enemy visible", "Enemy invisible", "Bullet invisible",
                                                 "Enemy visible", "Enemy invisible", "Bullet invisible"}));
}

// A listener added to a renderer the pass had left out hears the next change from where the
// renderer is, as if the pass had always watched it.
TEST(Visibility, AListenerAddedLaterHearsTheNextChange) {
    // In the first row a pass has already seen the object in view, so the listener hears only the
    // leaving. In the third no pass has, so entering is still to come and is reported too.
    const struct {
        const char* when;
        float at;
        bool passBetween;  // a pass ran between making the renderer and adding the listener
        std::vector<std::string> calls;
    } cases[] = {
        {"added in view", 0, true, {"Decor invisible"}},
        {"added out of view", 100, true, {"Decor visible", "Decor invisible"}},
        {"added in view before any pass saw it", 0, false, {"Decor visible", "Decor invisible"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        HeadlessFixture f;
        LearnThatSpritesHearNothing(f);
        auto* decor = Decor("Decor", {0, c.at, 0});
        if (c.passBetween) f.Frames(1);
        EXPECT_FALSE(Watched(*decor));
        decor->AddComponent<Watcher>();
        // Adding the listener puts the renderer back on the list at once, with no frame in
        // between.
        EXPECT_TRUE(Watched(*decor));
        f.Frames(1);
        for (float y : {0.0f, 100.0f}) {
            decor->SetPosition({0, y, 0});
            f.Frames(1);
        }
        EXPECT_EQ(Calls(), c.calls);
    }
}
