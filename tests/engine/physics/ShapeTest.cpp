// Collider shapes: where each kind is solid, how they follow their object, and what broken
// shape data does.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "PhysicsFixture.h"
#include "engine/log/Log.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/physics/PolygonCollider.h"

using namespace testing_physics;
using engine::GameObject;
using engine::Vec2;

namespace {
// An L with its corners listed counter-clockwise. The lower arm covers x 0 to 4 and y 0 to 1, the
// upper arm x 0 to 1 and y 0 to 4; the notch is everything beyond (1, 1).
const std::vector<Vec2> kL = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 4}, {0, 4}};

// Same outline with the opposite winding: the counter-clockwise kL comes back clockwise.
std::vector<Vec2> Reversed(std::vector<Vec2> v) { return {v.rbegin(), v.rend()}; }

// Corners run counter-clockwise from (radius, 0). The angle is multiplied out before dividing by
// corners, so i / corners is never an integer division, which would give 0 for each corner.
std::vector<Vec2> RegularPolygon(int corners, float radius) {
    std::vector<Vec2> v;
    for (int i = 0; i < corners; ++i) {
        const float a = 2 * engine::kPi * i / corners;
        v.push_back({radius * std::cos(a), radius * std::sin(a)});
    }
    return v;
}

// The collider is added with its default points and gets the real ones straight afterwards, before
// the tests step a frame.
void AddPolygon(GameObject* o, std::vector<Vec2> points) {
    o->AddComponent<engine::PolygonCollider>()->points = std::move(points);
}
}  // namespace

// Each case builds one shape on a holder that has no Probe component, then drops a small circle
// that has one. Any line in the journal therefore means that the circle touched the shape.
TEST(Shapes, SolidExactlyWhereTheShapeIs) {
    struct Case {
        const char* name;
        std::function<void(GameObject* holder)> build;
        Vec2 probe;  // centre of a 0.2-radius circle
        bool touches;
    };
    // The points are captured by value because the returned lambda is stored in the table and
    // outlives this call's argument.
    auto polygon = [](std::vector<Vec2> p) { return [p](GameObject* o) { AddPolygon(o, p); }; };
    auto edge = [](std::vector<Vec2> p) {
        return [p](GameObject* o) { o->AddComponent<engine::EdgeCollider>()->points = p; };
    };
    // Probe centres leave more room than the 0.2 radius on whichever side is expected. In the
    // notch, the circle at (3, 3) stays 2 units from both arms; in the open corner, (1, 1) is 1
    // unit from both segments, which shows that a chain has no inside.
    const std::vector<Case> cases = {
        {"concave polygon: the notch is empty", polygon(kL), {3, 3}, false},
        {"concave polygon: lower arm", polygon(kL), {3, 0.5f}, true},
        {"concave polygon: upper arm", polygon(kL), {0.5f, 3}, true},
        {"clockwise outline: arm", polygon(Reversed(kL)), {3, 0.5f}, true},
        {"clockwise outline: notch", polygon(Reversed(kL)), {3, 3}, false},
        {"twelve corners: inside", polygon(RegularPolygon(12, 2)), {1.5f, 0}, true},
        {"twelve corners: outside", polygon(RegularPolygon(12, 2)), {2.5f, 0}, false},
        {"edge chain: on a segment", edge({{0, 0}, {2, 0}, {2, 2}}), {1, 0}, true},
        {"edge chain: inside the open corner", edge({{0, 0}, {2, 0}, {2, 2}}), {1, 1}, false},
        {"edge chain: second segment", edge({{0, 0}, {2, 0}, {2, 2}}), {2, 1}, true},
        {"circle offset: at the offset",
         [](GameObject* o) {
             auto* c = o->AddComponent<engine::CircleCollider>();
             // The circle covers x from 2 to 4, so a probe at (3, 0) touches it and one at the
             // object's own origin does not.
             c->offset = {3, 0};
             c->radius = 1;
         },
         {3, 0},
         true},
        {"circle offset: not at the object",
         [](GameObject* o) {
             auto* c = o->AddComponent<engine::CircleCollider>();
             c->offset = {3, 0};
             c->radius = 1;
         },
         {0, 0},
         false},
        {"box scaled by its parent",
         [](GameObject* o) {
             // The scale sits on the parent while the collider is on the child. The child's box
             // must grow to a half width of 1.5 to reach the probe, whose near side is at x = 1.0;
             // unscaled it would stop at 0.5.
             o->SetLocalScale({3, 3, 1});
             GameObject::Create("child", o)->AddComponent<engine::BoxCollider>();
         },
         {1.2f, 0},
         true},
        {"box turned upright: above",
         [](GameObject* o) {
             o->SetLocalEulerAngles({0, 0, 90});
             // Turned by 90 degrees, the long side runs up to y = 2 and the box is only 0.1 wide
             // to either side. A probe at (0, 1.5) touches, and one at (1.5, 0) would touch only
             // if the turn were ignored.
             o->AddComponent<engine::BoxCollider>()->size = {4, 0.2f};
         },
         {0, 1.5f},
         true},
        {"box turned upright: beside",
         [](GameObject* o) {
             o->SetLocalEulerAngles({0, 0, 90});
             o->AddComponent<engine::BoxCollider>()->size = {4, 0.2f};
         },
         {1.5f, 0},
         false},
        {"mirrored triangle: mirrored side",
         [](GameObject* o) {
             // A negative x scale puts the triangle at (0, 0), (-2, 0), (0, 2) and also reverses
             // its winding, so the shape has to stay solid with its corners in clockwise order.
             o->SetLocalScale({-1, 1, 1});
             AddPolygon(o, {{0, 0}, {2, 0}, {0, 2}});
         },
         {-0.5f, 0.5f},
         true},
        {"mirrored triangle: original side",
         [](GameObject* o) {
             o->SetLocalScale({-1, 1, 1});
             AddPolygon(o, {{0, 0}, {2, 0}, {0, 2}});
         },
         {0.5f, 0.5f},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject* holder = GameObject::Create("Holder");
        c.build(holder);
        f.Circle("Probe", c.probe.x, c.probe.y, 0.2f);
        f.Frames(1);
        EXPECT_EQ(!Journal().empty(), c.touches);
    }
}

// A concave polygon is split into triangles and a chain into segments; the game must see one
// enter and one exit per pair of colliders, however many pieces touch, begin or end in a step.
TEST(Shapes, PieceCountDoesNotMultiplyContacts) {
    struct Case {
        const char* name;
        std::function<void(GameObject* target)> build;
        std::function<void(GameObject* probe)> shapeProbe;
        // Every stop but the last touches the target, so the contact of the pair must last from
        // the first stop to the jump away.
        std::vector<Vec2> path;  // where the probe goes, one step each; it ends far away
    };
    auto polygon = [](std::vector<Vec2> p) { return [p](GameObject* o) { AddPolygon(o, p); }; };
    auto chain = [](std::vector<Vec2> p) {
        return [p](GameObject* o) { o->AddComponent<engine::EdgeCollider>()->points = p; };
    };
    auto circle = [](float r) { return [r](GameObject* o) { o->AddComponent<engine::CircleCollider>()->radius = r; }; };
    // The pieces in contact change between stops while the pair does not. In the plain chain case,
    // the circle at the corner (2, 0) touches both segments, and at (1, 0) it touches just the
    // first. In the last case both colliders are made of several pieces, so many piece pairs may
    // begin and end together.
    const std::vector<Case> cases = {
        {"split polygon: the inner corner covers several triangles, then one arm, then the other",
         polygon(kL),
         circle(0.6f),
         {{0.8f, 0.8f}, {3.5f, 0.5f}, {0.5f, 3.5f}, {20, 20}}},
        {"split polygon: a bar across both arms",
         polygon(kL),
         polygon({{-1, -1}, {6, -1}, {6, 6}, {-1, 6}}),
         {{0, 0}, {0.1f, 0}, {20, 20}}},
        {"chain: the corner covers two segments, then one",
         chain({{0, 0}, {2, 0}, {2, 2}}),
         circle(0.3f),
         {{2, 0}, {1, 0}, {20, 20}}},
        {"chain against a split polygon",
         chain({{0, 0}, {2, 0}, {2, 2}}),
         polygon({{-1, -1}, {3, -1}, {3, 3}, {2.5f, 3}, {2.5f, 0.5f}, {-1, 0.5f}}),
         {{0, 0}, {0.2f, 0.1f}, {20, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        GameObject* target = GameObject::Create("Target");
        c.build(target);
        // Target needs a probe too, so that both sides of the contact are written to the journal.
        target->AddComponent<Probe>();
        GameObject* probe = GameObject::Create("Probe");
        // Starts far away, so the frame before the path builds the shapes without a contact and
        // the first enter comes from the path.
        probe->SetPosition({20, 20, 0});
        c.shapeProbe(probe);
        probe->AddComponent<Probe>();
        f.Frames(1);
        for (Vec2 at : c.path) {
            f.MoveTo(probe, at.x, at.y);
            f.Frames(1);
        }
        // The whole journal is compared, so an extra enter or exit for any single piece fails the
        // case, and so does an exit and re-enter between two stops.
        EXPECT_EQ(Journal(),
                  (Lines{"Target.Enter(Probe)", "Probe.Enter(Target)", "Target.Exit(Probe)", "Probe.Exit(Target)"}));
    }
}

// The probe circle covers x from 0.45 to 0.85. The box's right side is at 0.5, then 1.0 after
// growing, then 0.3 + 1.5 = 1.8 after scaling and moving, so the two overlap at every one of these
// steps.
TEST(Shapes, ChangedShapesAreRebuiltWithoutFalseContacts) {
    PhysicsFixture f;
    GameObject* box = f.Box("Box", 0, 0);
    f.Circle("Probe", 0.65f, 0, 0.2f);
    f.Frames(1);
    // One enter from each side. The test stops here if they are absent, since the empty journal
    // expected below would then prove nothing.
    ASSERT_EQ(Journal().size(), 2u);
    Journal().clear();
    // Grown, scaled and moved while still touching: the contact goes on without a blink.
    box->GetComponent<engine::BoxCollider>()->size = {2, 2};
    f.Frames(1);
    box->SetLocalScale({1.5f, 1.5f, 1});
    box->SetPosition({0.3f, 0, 0});
    f.Frames(1);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty journal.
    EXPECT_TRUE(Journal().empty()) << Journal().front();
    // With the 1.5 scale still in force, the right side is now at 0.3 + 0.075 = 0.375, short of
    // the probe's edge at 0.45.
    box->GetComponent<engine::BoxCollider>()->size = {0.1f, 0.1f};  // shrunk away from the probe
    f.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"Box.Exit(Probe)", "Probe.Exit(Box)"}));
}

TEST(Shapes, BrokenShapesSayWhyTouchNothingAndRecover) {
    // Comparisons with NaN are false, so a check as simple as radius <= 0 would let this value
    // through.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void(GameObject*)> breakIt;
        // Repairs the data on the same collider that breakIt added, so recovery must not need a
        // new component.
        std::function<void(GameObject*)> fix;
    };
    const std::vector<Case> cases = {
        {"polygon of two points",
         [](GameObject* o) {
             AddPolygon(o, {{0, 0}, {1, 0}});
         },
         [](GameObject* o) {
             o->GetComponent<engine::PolygonCollider>()->points = {{-1, -1}, {1, -1}, {0, 1}};
         }},
        {"polygon on a line",
         [](GameObject* o) {
             // Three corners are enough in number, but they lie on one line and enclose no area.
             AddPolygon(o, {{-1, 0}, {0, 0}, {1, 0}});
         },
         [](GameObject* o) {
             o->GetComponent<engine::PolygonCollider>()->points = {{-1, -1}, {1, -1}, {0, 1}};
         }},
        {"negative box size",
         [](GameObject* o) {
             o->AddComponent<engine::BoxCollider>()->size = {-1, 1};
         },
         [](GameObject* o) {
             o->GetComponent<engine::BoxCollider>()->size = {1, 1};
         }},
        {"radius not a number", [=](GameObject* o) { o->AddComponent<engine::CircleCollider>()->radius = nan; },
         [](GameObject* o) { o->GetComponent<engine::CircleCollider>()->radius = 1; }},
        {"edge of one point",
         [](GameObject* o) {
             o->AddComponent<engine::EdgeCollider>()->points = {{0, 0}};
         },
         [](GameObject* o) {
             o->GetComponent<engine::EdgeCollider>()->points = {{-1, 0}, {1, 0}};
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhysicsFixture f;
        // The logger is shared between cases; messages left by an earlier one would satisfy the
        // checks below.
        engine::Logger::Get().Clear();
        GameObject* broken = GameObject::Create("Broken");
        c.breakIt(broken);
        // Placed at the origin, which every repaired shape covers or, for the edge, passes
        // through. The probe never has to move: the enter after the fix comes from the repair
        // alone.
        f.Circle("Probe", 0, 0, 0.3f);
        f.Frames(2);
        EXPECT_TRUE(engine::Logger::Get().Contains("'Broken': ")) << "no reason given";
        EXPECT_TRUE(engine::Logger::Get().Contains("touches nothing"));
        EXPECT_TRUE(Journal().empty()) << Journal().front();
        c.fix(broken);
        // A single frame has to be enough for the corrected data to be noticed, the shape rebuilt
        // and the contact reported.
        f.Frames(1);
        EXPECT_EQ(Journal(), (Lines{"Probe.Enter(Broken)"}));  // Broken has no probe of its own
    }
}
