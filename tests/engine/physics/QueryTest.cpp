// Ray casts against the trigger colliders, and picking of named 3D boxes.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "engine/physics/PickBox.h"

using namespace testing_physics;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

namespace {
// Three unit boxes straight above the origin: Low (layer Enemy), Mid (Wall), High (Enemy).
struct RayScene : PhysicsFixture {
    // The fixture's constructor runs first, so the empty scene exists before the boxes are
    // created. The faces met from below are at y = 2.5, 5.5 and 8.5.
    RayScene() {
        Box("Low", 0, 3)->SetLayer("Enemy");
        Box("Mid", 0, 6)->SetLayer("Wall");
        Box("High", 0, 9)->SetLayer("Enemy");
    }
};
}  // namespace

TEST(Raycast, FirstHitAlongTheRay) {
    struct Case {
        const char* name;
        Vec2 origin;
        Vec2 direction;
        // Measured in world units whatever the length of the direction: (0, 7) still reports 2.5
        // for Low.
        float distance;
        std::vector<std::string> layers;  // empty: every layer
        const char* hit;                  // "" for none
        float hitDistance;
    };
    // Expected distances run to the face that is met. From y = 10 downwards, High's top at 9.5 is
    // 0.5 away; from y = 4 upwards, Mid's bottom at 5.5 is 1.5 away. A ray starting at y = 3 is
    // inside Low, which is passed over for Mid. At x = 0.6 the ray clears the boxes, whose half
    // width is 0.5.
    const std::vector<Case> cases = {
        {"nearest of three", {0, 0}, {0, 1}, 20, {}, "Low", 2.5f},
        {"direction need not be unit length", {0, 0}, {0, 7}, 20, {}, "Low", 2.5f},
        {"far side of the first box", {0, 10}, {0, -1}, 20, {}, "High", 0.5f},
        {"the layer filter skips the nearest", {0, 0}, {0, 1}, 20, {"Wall"}, "Mid", 5.5f},
        {"several layers", {0, 4}, {0, 1}, 20, {"Enemy", "Wall"}, "Mid", 1.5f},
        {"too short to reach", {0, 0}, {0, 1}, 2.4f, {}, "", 0},
        {"just long enough", {0, 0}, {0, 1}, 2.51f, {}, "Low", 2.5f},
        {"starting inside a box hits the next one", {0, 3}, {0, 1}, 20, {}, "Mid", 2.5f},
        {"pointing away", {0, 0}, {0, -1}, 20, {}, "", 0},
        {"passing beside", {0.6f, 0}, {0, 1}, 20, {}, "", 0},
        {"zero direction", {0, 0}, {0, 0}, 20, {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RayScene f;
        // An empty list has to be turned into Everything here, so that those cases run unfiltered.
        const engine::LayerMask mask = !c.layers.empty() ? f.physics.Mask(c.layers) : engine::LayerMask::Everything();
        const engine::RaycastHit hit = f.physics.Raycast(c.origin, c.direction, c.distance, mask);
        // The collider is read only after the hit has tested true, since the table also holds rays
        // that meet nothing.
        EXPECT_EQ(hit ? hit.collider->gameObject().Name() : std::string(), c.hit);
        if (hit) {
            EXPECT_NEAR(hit.distance, c.hitDistance, 1e-3f);
            // The direction is normalized before scaling; with the raw (0, 7) the point would land
            // at y = 17.5 instead of 2.5. The zero direction never gets here because it is
            // expected to miss.
            const Vec2 expected = c.origin + c.direction.Normalized() * c.hitDistance;
            EXPECT_NEAR(hit.point.x, expected.x, 1e-3f);
            EXPECT_NEAR(hit.point.y, expected.y, 1e-3f);
        }
    }
}

TEST(Raycast, SeesTheWorldAsItIsNow) {
    RayScene f;
    // One step puts the colliders into the world at their first places. No further step follows,
    // so the casts below must take in each change by themselves.
    f.Frames(1);
    GameObject* low = engine::FindObject("Low");
    // Moved and disabled this frame, before any step pushed them.
    low->SetPosition({5, 3, 0});
    engine::FindObject("Mid")->SetActive(false);
    EXPECT_EQ(f.physics.Raycast({0, 0}, {0, 1}, 20).collider->gameObject().Name(), "High");
    EXPECT_EQ(f.physics.Raycast({5, 0}, {0, 1}, 20).collider->gameObject().Name(), "Low");
    engine::FindObject("High")->GetComponent<engine::BoxCollider>()->size = {1, 4};  // now reaches down to 7
    EXPECT_NEAR(f.physics.Raycast({0, 0}, {0, 1}, 20).distance, 7, 1e-3f);
}

TEST(Pick, NearestActiveBoxWithinTheDistance) {
    // Boxes on the camera's axis at depths 5, 10 and 20 in front of a camera at z = -10.
    struct Case {
        const char* name;
        // Runs after the three boxes exist, because it looks them up by name.
        std::function<void()> change;
        Vec3 origin;
        Vec3 direction;
        float maxDistance;
        const char* picked;
    };
    // The table's lambdas capture this by reference, so it has to be declared before the table and
    // outlive the loop that calls them.
    auto find = [](const char* n) { return engine::FindObject(n); };
    // Near's front face is at z = 4.5, which is 14.5 from the camera: a limit of 14 falls short
    // and 14.6 reaches it. The slanted ray has already moved 14.5 sideways by that depth, so it
    // misses.
    const std::vector<Case> cases = {
        {"nearest first", [] {}, {0, 0, -10}, {0, 0, 1}, 35, "Near"},
        {"from behind the far one, looking back", [] {}, {0, 0, 30}, {0, 0, -1}, 35, "Far"},
        {"the limit leaves out the near box", [] {}, {0, 0, -10}, {0, 0, 1}, 14, ""},
        {"the limit reaches the near face", [] {}, {0, 0, -10}, {0, 0, 1}, 14.6f, "Near"},
        {"an inactive box is skipped", [&] { find("Near")->SetActive(false); }, {0, 0, -10}, {0, 0, 1}, 35, "Mid"},
        {"a disabled box is skipped",
         [&] { find("Near")->GetComponent<engine::PickBox>()->SetEnabled(false); },
         {0, 0, -10},
         {0, 0, 1},
         35,
         "Mid"},
        {"the box turns with its object",  // a 1×1 box turned 45° reaches 0.707 out
         [&] {
             find("Near")->SetLocalEulerAngles({0, 0, 45});
         },
         {0.65f, 0, -10},
         {0, 0, 1},
         35,
         "Near"},
        {"unturned it does not reach", [] {}, {0.65f, 0, -10}, {0, 0, 1}, 35, ""},
        {"the box scales with its object",
         [&] {
             // Scaled by 4, Far reaches 2 units out from the axis and covers x = 1.5, while Near
             // and Mid still end at 0.5.
             find("Far")->SetLocalScale({4, 4, 1});
         },
         {1.5f, 0, -10},
         {0, 0, 1},
         35,
         "Far"},
        {"centre is in the object's space",
         [&] {
             // The shifted box spans x from 2.5 to 3.5, so a ray at x = 3 meets Mid although the
             // object itself stays on the axis.
             find("Mid")->GetComponent<engine::PickBox>()->center = {3, 0, 0};
         },
         {3, 0, -10},
         {0, 0, 1},
         35,
         "Mid"},
        {"nothing on a slanted ray that misses", [] {}, {0, 0, -10}, {1, 0, 1}, 35, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case keeps one case's change from reaching the next.
        PhysicsFixture f;
        // Near is created between the other two, so picking simply the first or the last box
        // created would fail the first case.
        for (auto [name, z] : {std::pair{"Far", 20.0f}, {"Near", 5.0f}, {"Mid", 10.0f}}) {
            GameObject* o = GameObject::Create(name);
            o->SetPosition({0, 0, z});
            o->AddComponent<engine::PickBox>();
        }
        // No frame is stepped between the change and the pick, so the pick has to work from the
        // objects' current state.
        c.change();
        EXPECT_EQ(f.physics.PickName(c.origin, c.direction, c.maxDistance), c.picked);
    }
}
