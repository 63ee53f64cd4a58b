// Trigger contacts: when enters and exits arrive, in what order, and that callbacks may change
// the world under them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace testing_physics;
using engine::Collider;
using engine::GameObject;

void testing_physics::Mover::Update() {
    const engine::Vec3 p = gameObject().Position();
    const float dt = engine::Time::DeltaTime();
    gameObject().SetPosition({p.x + velocity.x * dt, p.y + velocity.y * dt, p.z});
}

TEST(Contacts, MovingObjectEntersOnceAndExitsOnce) {
    PhysicsFixture f;
    GameObject* a = f.Box("A", -3, 0);
    f.Box("B", 0, 0);
    f.Frames(60);  // long enough at rest for Box2D to put both bodies to sleep
    EXPECT_TRUE(Journal().empty());
    f.MoveTo(a, -0.5f, 0);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
    Journal().clear();
    f.MoveTo(a, 0.5f, 0);  // still inside: nothing new
    f.Frames(3);
    EXPECT_TRUE(Journal().empty());
    f.MoveTo(a, 2, 0);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"A.Exit(B)", "B.Exit(A)"}));
}

TEST(Contacts, ExitsFirstThenPairsInCreationOrder) {
    PhysicsFixture f;
    // Made in this order; X is made last and leaves Y as it lands on the other three at once.
    f.Box("Y", -10, 0);
    f.Box("C", 0, 0);
    f.Box("A", 0.2f, 0);
    f.Box("B", -0.2f, 0);
    GameObject* x = f.Box("X", -10, 0);
    f.Frames(1);
    Journal().clear();
    f.MoveTo(x, 0, 0.3f);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"Y.Exit(X)", "X.Exit(Y)", "C.Enter(X)", "X.Enter(C)", "A.Enter(X)", "X.Enter(A)",
                                "B.Enter(X)", "X.Enter(B)"}));
}

TEST(Contacts, LeavingTheWorldEndsContacts) {
    struct Case {
        const char* name;
        std::function<void(GameObject& a)> leave;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"disable the collider",
         [](GameObject& a) { a.GetComponent<Collider>()->SetEnabled(false); },
         {"A.Exit(B)", "B.Exit(A)"}},
        {"deactivate its object", [](GameObject& a) { a.SetActive(false); }, {"A.Exit(B)", "B.Exit(A)"}},
        {"deactivate the parent", [](GameObject& a) { a.Parent()->SetActive(false); }, {"A.Exit(B)", "B.Exit(A)"}},
        {"destroy the collider only",
         [](GameObject& a) { engine::Destroy(a.GetComponent<Collider>()); },
         {"A.Exit(B)", "B.Exit(A)"}},
        {"destroy its object", [](GameObject& a) { engine::Destroy(&a); }, {"B.Exit(A)"}},
        {"destroy the parent", [](GameObject& a) { engine::Destroy(a.Parent()); }, {"B.Exit(A)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject* parent = GameObject::Create("P");
        GameObject* a = f.Box("A", 0, 0, {1, 1}, parent);
        f.Box("B", 0.5f, 0);
        f.Frames(1);
        Journal().clear();
        c.leave(*a);
        f.Frames(1);
        EXPECT_EQ(Journal(), c.expected);
        Journal().clear();
        f.Frames(2);
        EXPECT_TRUE(Journal().empty()) << Journal().front();
        EXPECT_EQ(f.physics.PairCount(), 0u);
    }
}

TEST(Contacts, DisabledAndEnabledInOneFrameLeavesAndEntersAgain) {
    PhysicsFixture f;
    GameObject* a = f.Box("A", 0, 0);
    f.Box("B", 0.5f, 0);
    f.Frames(1);
    Journal().clear();
    a->SetActive(false);
    a->SetActive(true);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"A.Exit(B)", "B.Exit(A)", "A.Enter(B)", "B.Enter(A)"}));
}

TEST(Contacts, DisabledThenDestroyedBeforeAnyStepStillTellsThePartner) {
    PhysicsFixture f;
    GameObject* a = f.Box("A", 0, 0);
    f.Box("B", 0.5f, 0);
    f.Frames(1);
    Journal().clear();
    engine::Time::SetTimeScale(0);  // no step will deliver the exit of the disable
    a->GetComponent<Collider>()->SetEnabled(false);
    engine::Destroy(a);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"B.Exit(A)"}));
}

// A bullet P lands on two enemies E1 and E2 in one step; E1 reacts in its enter callback.
TEST(Contacts, CallbacksMayChangeTheWorld) {
    struct Case {
        const char* name;
        std::function<void(Probe& self, Collider& other)> react;
        Lines expected;  // over two frames
    };
    const std::vector<Case> cases = {
        {"disable the bullet: the second enemy never sees it",
         [](Probe&, Collider& other) { other.SetEnabled(false); },
         {"E1.Enter(P)", "P.Enter(E1)", "E1.Exit(P)", "P.Exit(E1)"}},
        {"deactivate the bullet's object",
         [](Probe&, Collider& other) { other.gameObject().SetActive(false); },
         {"E1.Enter(P)", "P.Enter(E1)", "E1.Exit(P)", "P.Exit(E1)"}},
        {"destroy the bullet: it gets nothing more",
         [](Probe&, Collider& other) { engine::Destroy(&other.gameObject()); },
         {"E1.Enter(P)", "E1.Exit(P)"}},
        {"destroy itself: the bullet is told at once, and again when it is gone",
         [](Probe& self, Collider&) { engine::Destroy(&self.gameObject()); },
         {"E1.Enter(P)", "P.Enter(E1)", "E2.Enter(P)", "P.Enter(E2)", "P.Exit(E1)"}},
        {"disable its own collider",
         [](Probe& self, Collider&) { self.gameObject().GetComponent<Collider>()->SetEnabled(false); },
         {"E1.Enter(P)", "P.Enter(E1)", "E2.Enter(P)", "P.Enter(E2)", "E1.Exit(P)", "P.Exit(E1)"}},
        {"spawn a collider on the spot: it joins at the next step",
         [](Probe&, Collider& other) {
             GameObject* s = PhysicsFixture::Box("S", 0, 0);
             s->SetPosition(other.gameObject().Position());
         },
         {"E1.Enter(P)", "P.Enter(E1)", "E2.Enter(P)", "P.Enter(E2)", "E1.Enter(S)", "S.Enter(E1)", "E2.Enter(S)",
          "S.Enter(E2)", "P.Enter(S)", "S.Enter(P)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject* e1 = f.Box("E1", 0, 0.5f, {1, 0.2f});
        f.Box("E2", 0, -0.5f, {1, 0.2f});
        GameObject* p = f.Box("P", 10, 0, {0.2f, 1.2f});
        bool reacted = false;
        e1->GetComponent<Probe>()->onEnter = [&](Probe& self, Collider& other) {
            if (reacted) return;
            reacted = true;
            c.react(self, other);
        };
        f.Frames(1);
        f.MoveTo(p, 0, 0);
        f.Frames(2);
        EXPECT_EQ(Journal(), c.expected);
    }
}

TEST(Contacts, ExitCallbackMayDestroyAndDisableEverything) {
    PhysicsFixture f;
    GameObject* a = f.Box("A", 0, 0);
    GameObject* b = f.Box("B", 0.5f, 0);
    GameObject* c = f.Box("C", -0.5f, 0);
    f.Frames(1);
    // B's exit from A tears down B, C and spawns a replacement where A was.
    b->GetComponent<Probe>()->onExit = [&](Probe& self, Collider&) {
        engine::Destroy(&self.gameObject());
        c->SetActive(false);
        PhysicsFixture::Box("N", 0, 0);
    };
    Journal().clear();
    engine::Destroy(a);
    f.Frames(2);
    EXPECT_EQ(Journal(), (Lines{"B.Exit(A)", "C.Exit(A)", "C.Exit(B)"}));
    EXPECT_EQ(f.physics.ColliderCount(), 1u);  // N alone
}

TEST(Contacts, LayerMatrixDecidesWhoTouches) {
    struct Case {
        const char* layerA;
        const char* layerB;
        const char* ruleA;  // the pair of layers told not to collide
        const char* ruleB;
        bool touch;
    };
    const std::vector<Case> cases = {
        {"Default", "Default", "PlayerBullet", "EnemyBullet", true},
        {"PlayerBullet", "EnemyBullet", "PlayerBullet", "EnemyBullet", false},
        {"EnemyBullet", "PlayerBullet", "PlayerBullet", "EnemyBullet", false},  // the rule is symmetric
        {"PlayerBullet", "PlayerBullet", "PlayerBullet", "EnemyBullet", true},
        {"Shield", "Shield", "Shield", "Shield", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layerA) + " / " + c.layerB);
        PhysicsFixture f;
        engine::LayerRules rules;  // as content's layers.json gives them, through the engine
        rules.neverTouch = {{c.ruleA, c.ruleB}};
        f.engine.SetLayers(rules);
        f.Box("A", 0, 0)->SetLayer(c.layerA);
        f.Box("B", 0.5f, 0)->SetLayer(c.layerB);
        f.Frames(1);
        EXPECT_EQ(!Journal().empty(), c.touch);
    }
}

TEST(Contacts, LayerChangesWhileTouchingEndOrStartContacts) {
    PhysicsFixture f;
    f.physics.SetLayersCollide("Ghost", "Default", false);
    GameObject* a = f.Box("A", 0, 0);
    f.Box("B", 0.5f, 0);
    f.Frames(60);  // both bodies fall asleep at rest
    Journal().clear();
    a->SetLayer("Ghost");  // the object's own layer changes
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"A.Exit(B)", "B.Exit(A)"}));
    Journal().clear();
    f.Frames(60);
    f.physics.SetLayersCollide("Ghost", "Default", true);  // the rule changes
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

TEST(Contacts, SameObjectOrSameRigidbodyNeverTouch) {
    PhysicsFixture f;
    GameObject* plane = f.Box("Plane", 0, 0);
    plane->AddComponent<engine::CircleCollider>()->radius = 2;  // a second collider on the object
    plane->AddComponent<engine::Rigidbody>();
    f.Box("Magnet", 0, 0, {3, 3}, plane);  // a child under the plane's rigid body
    f.Frames(2);
    EXPECT_TRUE(Journal().empty()) << Journal().front();
    f.Box("Star", 0, 0);
    f.Frames(1);
    // The plane's two colliders touch the star as two pairs of the same objects.
    EXPECT_EQ(Journal(), (Lines{"Plane.Enter(Star)", "Star.Enter(Plane)", "Plane.Enter(Star)", "Star.Enter(Plane)",
                                "Magnet.Enter(Star)", "Star.Enter(Magnet)"}));
}

TEST(Contacts, TimeScaleZeroMeansNoStepsAndNoCallbacks) {
    PhysicsFixture f;
    GameObject* a = f.Box("A", -5, 0);
    f.Box("B", 0, 0);
    GameObject* c = f.Box("C", 0.5f, 0);
    f.Frames(1);
    Journal().clear();
    Probe* probe = a->GetComponent<Probe>();
    const int stepsBefore = probe->fixedUpdates;
    engine::Time::SetTimeScale(0);
    f.MoveTo(a, 0, 0);
    c->SetActive(false);  // its exit waits for a step too
    f.Frames(10);
    EXPECT_TRUE(Journal().empty()) << Journal().front();
    EXPECT_EQ(probe->fixedUpdates, stepsBefore);
    engine::Time::SetTimeScale(1);
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"B.Exit(C)", "C.Exit(B)", "A.Enter(B)", "B.Enter(A)"}));
    EXPECT_EQ(probe->fixedUpdates, stepsBefore + 1);
}

// 70 units/s is ~1.17 units per step; a 1.2-unit collider cannot jump a thin target, whatever the
// phase of the steps relative to the target, moved by game code or by a rigid body.
TEST(Contacts, FastBulletHitsThinTarget) {
    for (bool byRigidbody : {false, true})
        for (float phase : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.15f}) {
            SCOPED_TRACE(std::string(byRigidbody ? "rigid body" : "mover") + " phase " + std::to_string(phase));
            PhysicsFixture f;
            f.Box("Target", 0, 10, {3, 0.02f});
            GameObject* bullet = f.Box("Bullet", 0, phase - 5, {0.2f, 1.2f});
            if (byRigidbody)
                bullet->AddComponent<engine::Rigidbody>()->velocity = {0, 70};
            else
                bullet->AddComponent<Mover>()->velocity = {0, 70};
            f.Frames(60);
            EXPECT_EQ(Journal(), (Lines{"Target.Enter(Bullet)", "Bullet.Enter(Target)", "Target.Exit(Bullet)",
                                        "Bullet.Exit(Target)"}));
        }
}

// Movers of every pace and turn touch a field of resting targets exactly at the steps where
// their shapes overlap: the broad phase may keep a mover's box for several steps, but never
// once the shape has left it, and a body that turns, slows, stops or jumps is boxed anew.
TEST(Contacts, MoversTouchExactlyWhileTheyOverlapWhateverTheirPace) {
    using Path = engine::Vec2 (*)(int step);
    const struct {
        const char* name;
        Path at;
    } paths[] = {
        {"fast and straight",
         [](int s) {
             return engine::Vec2{-9 + 1.17f * s * 0.4f, -4 + 1.17f * s * 0.15f};
         }},
        {"slow",
         [](int s) {
             return engine::Vec2{-4 + 0.04f * s, 0.3f + 0.01f * s};
         }},
        {"back and forth",
         [](int s) {
             return engine::Vec2{4.5f * std::sin(s * 0.11f), 0.8f * std::cos(s * 0.05f)};
         }},
        {"in circles",
         [](int s) {
             return engine::Vec2{2.6f * std::cos(s * 0.3f), 2.6f * std::sin(s * 0.3f)};
         }},
        {"stop and go",
         [](int s) {
             return engine::Vec2{-5 + 1.5f * std::min(s % 40, 20) * 0.33f, (s / 40) * 0.9f - 3};
         }},
        {"jumps",
         [](int s) {
             return engine::Vec2{(s / 15 % 7) - 3.2f, (s / 15 % 5) * 1.3f - 2.9f + 0.02f * s};
         }},
        {"just under a jump",
         [](int s) {
             return engine::Vec2{(s % 2 ? 1.9f : 0.0f) + 0.1f * (s % 30) - 3, 0.1f};
         }},
    };
    constexpr float kTarget = 0.3f, kMover = 0.25f, kMargin = 1e-3f;
    for (const auto& path : paths) {
        SCOPED_TRACE(path.name);
        PhysicsFixture f;
        std::vector<engine::Vec2> targets;
        for (int i = 0; i < 7; ++i)
            for (int j = 0; j < 7; ++j) {
                targets.push_back({i - 3.0f, j - 3.0f});
                f.Circle("T" + std::to_string(targets.size() - 1), targets.back().x, targets.back().y, kTarget);
            }
        const engine::Vec2 start = path.at(0);
        GameObject* mover = f.Circle("Mover", start.x, start.y, kMover);
        std::set<std::string> touching;  // as the mover's callbacks tell it
        int contacts = 0;
        for (int step = 0; step < 300; ++step) {
            const engine::Vec2 p = path.at(step);
            f.MoveTo(mover, p.x, p.y);
            Journal().clear();
            f.Frames(1);
            for (const std::string& line : Journal()) {
                if (line.rfind("Mover.Enter(", 0) == 0) touching.insert(line.substr(12, line.size() - 13));
                if (line.rfind("Mover.Exit(", 0) == 0) touching.erase(line.substr(11, line.size() - 12));
            }
            for (std::size_t t = 0; t < targets.size(); ++t) {
                const float gap = engine::Distance(p, targets[t]) - (kTarget + kMover);
                if (std::fabs(gap) < kMargin) continue;  // touching by a hair: either answer holds
                const bool told = touching.count("T" + std::to_string(t)) > 0;
                ASSERT_EQ(told, gap < 0) << "T" << t << " at step " << step << ", mover at " << p.x << ", " << p.y;
            }
            contacts += static_cast<int>(touching.size());
        }
        EXPECT_GT(contacts, 0) << "the path meets the targets";
    }
}

namespace {
// A collider whose shape building reaches into the world: the one kind of code of others that
// runs while the world steps.
class MeddlingBox : public engine::BoxCollider {
public:
    std::function<void()> onBuild;

protected:
    void BuildShape(engine::ShapeBuilder& out, engine::Vec2 scale) const override {
        BoxCollider::BuildShape(out, scale);
        if (onBuild) onBuild();
    }
};
}  // namespace

TEST(Contacts, ChangesWhileTheWorldStepsWaitForTheStepToEnd) {
    PhysicsFixture f;
    f.physics.SetLayersCollide("Ghost", "Default", false);
    GameObject* meddler = GameObject::Create("M");
    meddler->SetPosition({20, 0, 0});
    auto* box = meddler->AddComponent<MeddlingBox>();
    f.Box("C", 0, 0);
    GameObject* b = f.Box("B", 0.5f, 0);  // touches C until it is disabled
    GameObject* d = f.Box("D", -0.5f, 0);
    d->SetActive(false);  // enabled during the step
    GameObject* g = f.Box("G", 0, 0.5f);
    g->SetLayer("Ghost");  // touches C once the rule is lifted during the step
    f.Frames(1);
    ASSERT_EQ(Journal(), (Lines{"C.Enter(B)", "B.Enter(C)"}));
    Journal().clear();

    bool sawStepping = false;
    box->onBuild = [&] {
        sawStepping = f.physics.Stepping();
        b->GetComponent<Collider>()->SetEnabled(false);
        d->SetActive(true);
        b->GetComponent<Collider>()->SetEnabled(true);  // the last word counts: B stays in
        b->GetComponent<Collider>()->SetEnabled(false);
        f.physics.SetLayersCollide("Ghost", "Default", true);
        // A second collider joins while the world is iterating its colliders.
        PhysicsFixture::Box("N", 0, -0.4f);
    };
    box->size = {2, 2};  // rebuilt at the next step
    f.Frames(1);
    EXPECT_TRUE(sawStepping);
    EXPECT_FALSE(f.physics.Stepping());
    EXPECT_EQ(Journal(), (Lines{"C.Exit(B)", "B.Exit(C)"}));  // the removal is applied within the step
    EXPECT_FALSE(b->GetComponent<Collider>()->InWorld());
    EXPECT_TRUE(d->GetComponent<Collider>()->InWorld());
    Journal().clear();
    box->onBuild = nullptr;
    f.Frames(1);  // what joined touches from the next step on
    EXPECT_EQ(Journal(), (Lines{"C.Enter(D)", "D.Enter(C)", "C.Enter(G)", "G.Enter(C)", "C.Enter(N)", "N.Enter(C)",
                                "D.Enter(G)", "G.Enter(D)", "D.Enter(N)", "N.Enter(D)", "G.Enter(N)", "N.Enter(G)"}));
    EXPECT_EQ(f.physics.ColliderCount(), 5u);  // M, C, D, G, N
}

// Only colliders that changed since the last contact update have their contacts updated; a query
// pushes changes early, and the step after it must still update those contacts.
TEST(Contacts, ChangesPushedByAQueryStillReachTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(GameObject& a)> change;
        Lines expected;
    };
    const std::vector<Case> cases = {
        {"moved onto the other", [](GameObject& a) { PhysicsFixture::MoveTo(&a, 0, 0); }, {"A.Enter(B)", "B.Enter(A)"}},
        {"grown onto the other",
         [](GameObject& a) {
             a.GetComponent<engine::BoxCollider>()->size = {5, 1};
         },
         {"A.Enter(B)", "B.Enter(A)"}},
        {"moved onto a layer it ignores, then the rule lifted",
         [](GameObject& a) {
             a.SetLayer("Ghost");
             PhysicsFixture::MoveTo(&a, 0, 0);
             engine::PhysicsWorld::Current()->Raycast({-9, 9}, {1, 0}, 1);
             engine::PhysicsWorld::Current()->SetLayersCollide("Ghost", "Default", true);
         },
         {"A.Enter(B)", "B.Enter(A)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        f.physics.SetLayersCollide("Ghost", "Default", false);
        GameObject* a = f.Box("A", -2, 0);
        f.Box("B", 0, 0);
        f.Frames(30);  // both at rest since many steps
        ASSERT_TRUE(Journal().empty());
        c.change(*a);
        EXPECT_FALSE(f.physics.Raycast({-9, 5}, {1, 0}, 20));  // a ray that hits nothing
        f.Frames(1);
        EXPECT_EQ(Journal(), c.expected);
    }
}
