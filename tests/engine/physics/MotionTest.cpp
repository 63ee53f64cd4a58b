// Rigid bodies, and the world's lifetime against its engine and the objects it serves.
#include <gtest/gtest.h>

#include <memory>

#include "PhysicsFixture.h"
#include "engine/core/Scene.h"
#include "engine/physics/Rigidbody.h"
#include "engine/time/Time.h"

using namespace testing_physics;
using engine::GameObject;
using engine::Rigidbody;
using engine::Vec2;

// Sixty frames of 1/60 s make one second, so x should end at 3 × timeScale: 3, 1.5 and 0. A scale
// of zero must freeze the body even though its velocity is set.
TEST(Rigidbody, VelocityMovesTheObjectBySteps) {
    struct Case {
        float timeScale;
        float expectedX;  // after 60 frames at 3 units/s
    };
    for (const Case c : {Case{1, 3}, Case{0.5f, 1.5f}, Case{0, 0}}) {
        SCOPED_TRACE(c.timeScale);
        PhysicsFixture f;
        GameObject* o = GameObject::Create("Body");
        // Starting y and z are not zero, so a step that wrote back a bare 2D position would show
        // up in the checks below.
        o->SetPosition({0, 2, 7});
        o->AddComponent<Rigidbody>()->velocity = {3, 0};
        engine::Time::SetTimeScale(c.timeScale);
        f.Frames(60);
        EXPECT_NEAR(o->Position().x, c.expectedX, 1e-3f);
        EXPECT_FLOAT_EQ(o->Position().y, 2);
        EXPECT_FLOAT_EQ(o->Position().z, 7);  // depth is the game's, not the body's
    }
}

TEST(Rigidbody, ForcesActOnceInTheObjectsAxes) {
    PhysicsFixture f;
    GameObject* o = GameObject::Create("Body");
    o->SetLocalEulerAngles({0, 0, 90});  // its up points to world -x
    auto* body = o->AddComponent<Rigidbody>();
    body->mass = 2;
    // With the object turned by 90 degrees, this local (0, 60) acts as (-60, 0) in the world,
    // while the plain force stays (0, 30).
    body->AddRelativeForce({0, 60});
    body->AddForce({0, 30});
    f.Frames(1);
    // dv = F / m × dt: (-60, 30) / 2 / 60.
    EXPECT_NEAR(body->velocity.x, -0.5f, 1e-5f);
    EXPECT_NEAR(body->velocity.y, 0.25f, 1e-5f);
    f.Frames(5);  // the forces were spent; the velocity stays
    EXPECT_NEAR(body->velocity.x, -0.5f, 1e-5f);
    EXPECT_NEAR(body->velocity.y, 0.25f, 1e-5f);
}

// The scale of 2 doubles gravity to -20 units/s², so half a second gives a velocity of -10. The
// sum 1 + … + 30 is 465, putting the body near y = -2.583. Moving before updating the velocity
// would sum 0 to 29, or 435, and end near -2.417, far outside the tolerance.
TEST(Rigidbody, GravityOnlyWithAGravityScale) {
    PhysicsFixture f;
    auto* still = GameObject::Create("Still")->AddComponent<Rigidbody>();
    auto* falling = GameObject::Create("Falling")->AddComponent<Rigidbody>();
    falling->gravityScale = 2;
    f.physics.gravity = {0, -10};
    f.Frames(30);
    EXPECT_EQ(still->velocity, (Vec2{0, 0}));
    EXPECT_NEAR(falling->velocity.y, -10.0f, 1e-3f);
    // Velocity first, then position, each step: 20 × (1/60)² × (1 + 2 + … + 30).
    EXPECT_NEAR(falling->gameObject().Position().y, -20.0f / 3600 * 465, 1e-3f);
}

TEST(Rigidbody, DisabledBodyDoesNotMove) {
    PhysicsFixture f;
    auto* body = GameObject::Create("Body")->AddComponent<Rigidbody>();
    body->velocity = {6, 0};
    body->SetEnabled(false);
    f.Frames(10);
    EXPECT_FLOAT_EQ(body->gameObject().Position().x, 0);
    // Ten frames at 6 units/s cover exactly 1 unit. Time spent disabled must not be caught up, or
    // x would reach 2.
    body->SetEnabled(true);
    f.Frames(10);
    EXPECT_NEAR(body->gameObject().Position().x, 1, 1e-4f);
}

TEST(Lifetime, WorldAdoptsCollidersThatAreAlreadyLive) {
    engine::Engine e;
    e.NewEmptyScene("Test");
    // The journal is one static shared by the whole test program, and no fixture is built here to
    // clear it.
    Journal().clear();
    PhysicsFixture::Box("A", 0, 0);
    PhysicsFixture::Box("B", 0.5f, 0)->SetActive(false);
    engine::PhysicsWorld physics(e);
    // B is inactive, so the new world counts A alone.
    EXPECT_EQ(physics.ColliderCount(), 1u);
    engine::FindPath("B")->SetActive(true);
    e.Step(1.0 / 60.0);
    EXPECT_EQ(Journal(), (Lines{"A.Enter(B)", "B.Enter(A)"}));
}

TEST(Lifetime, WorldAndEngineMayEndInEitherOrder) {
    for (bool worldFirst : {true, false}) {
        SCOPED_TRACE(worldFirst ? "world first" : "engine first");
        // Both live behind unique_ptr so that each pass can choose which is destroyed first.
        auto e = std::make_unique<engine::Engine>();
        e->NewEmptyScene("Test");
        auto physics = std::make_unique<engine::PhysicsWorld>(*e);
        PhysicsFixture::Box("A", 0, 0);
        PhysicsFixture::Box("B", 0.5f, 0)->AddComponent<Rigidbody>()->velocity = {1, 0};
        e->Step(1.0 / 60.0);
        EXPECT_EQ(physics->PairCount(), 1u);
        if (worldFirst) {
            physics.reset();
            e->Step(1.0 / 60.0);  // colliders live on, inert
            e.reset();
        } else {
            e.reset();
            EXPECT_EQ(physics->ColliderCount(), 0u);
            physics.reset();
        }
        EXPECT_EQ(engine::PhysicsWorld::Current(), nullptr);
    }
}
