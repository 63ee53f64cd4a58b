/*
 * Turns circles, convex pieces and edges into Box2D fixtures on one body. Each Add method checks
 * its input first, because Box2D asserts on or mishandles broken shapes, then creates a sensor
 * that points back to the owning collider. Bad input is logged through Error(), while pieces that
 * are merely too small are skipped silently.
 */
#include "engine/physics/ShapeBuilder.h"

#include <box2d/box2d.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"

namespace engine {

namespace {
bool Finite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

b2FixtureDef SensorDef(const b2Shape& shape, Collider& owner) {
    b2FixtureDef def;
    def.shape = &shape;
    // A sensor reports overlap but produces no collision response.
    def.isSensor = true;
    def.density = 0;
    // The way back from a Box2D fixture to its collider; the pointer does not own it.
    def.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
    return def;
}
}  // namespace

void ShapeBuilder::AddCircle(Vec2 center, float radius) {
    if (!Finite(center) || !std::isfinite(radius) || radius <= 0) {
        Error("a circle needs a finite centre and a positive radius");
        return;
    }
    b2CircleShape shape;
    shape.m_p.Set(center.x, center.y);
    // A tiny but positive radius is raised rather than refused: 0.001 becomes 0.005.
    shape.m_radius = std::max(radius, kMinShapeExtent);
    const b2FixtureDef def = SensorDef(shape, owner_);
    // Box2D clones the shape, so the local one may go out of scope.
    body_.CreateFixture(&def);
    ++fixtures_;
}

void ShapeBuilder::AddConvex(const Vec2* points, int count) {
    if (count < 3 || count > b2_maxPolygonVertices) {
        Error("a convex piece needs 3 to 8 corners");
        return;
    }
    // Box2D welds corners closer than its slop and fails on what is left of a sliver, so drop
    // near-duplicates here and skip pieces without a real area (they would touch nothing anyway).
    b2Vec2 corners[b2_maxPolygonVertices];
    int kept = 0;
    for (int i = 0; i < count; ++i) {
        // Checked before the distances: a comparison with NaN is false, so such a corner would
        // pass as distinct.
        if (!Finite(points[i])) {
            Error("a corner is not a finite number");
            return;
        }
        // Compared with every kept corner, not just the previous one, which also catches a last
        // corner that repeats the first.
        bool duplicate = false;
        for (int k = 0; k < kept; ++k)
            duplicate = duplicate || Distance(points[i], Vec2{corners[k].x, corners[k].y}) < kMinShapeExtent;
        if (!duplicate) corners[kept++].Set(points[i].x, points[i].y);
    }
    if (kept < 3) return;
    float area2 = 0;  // twice the signed area
    for (int i = 0; i < kept; ++i) {
        const b2Vec2 a = corners[i], b = corners[(i + 1) % kept];
        area2 += a.x * b.y - b.x * a.y;
    }
    if (std::fabs(area2) < 2 * kMinShapeExtent * kMinShapeExtent) return;
    b2PolygonShape shape;
    // Set() builds the convex hull itself, which is why either winding is accepted.
    shape.Set(corners, kept);
    const b2FixtureDef def = SensorDef(shape, owner_);
    body_.CreateFixture(&def);
    ++fixtures_;
}

void ShapeBuilder::AddEdge(Vec2 a, Vec2 b) {
    if (!Finite(a) || !Finite(b)) {
        Error("an edge point is not a finite number");
        return;
    }
    if (Distance(a, b) < kMinShapeExtent) return;
    b2EdgeShape shape;
    shape.SetTwoSided(b2Vec2(a.x, a.y), b2Vec2(b.x, b.y));
    const b2FixtureDef def = SensorDef(shape, owner_);
    body_.CreateFixture(&def);
    ++fixtures_;
}

// Only logs: fixtures already added stay on the body, and the caller decides whether to go on.
void ShapeBuilder::Error(const std::string& reason) {
    Log("Physics: ", owner_.TypeName(), " on '", owner_.gameObject().Path(), "': ", reason,
        "; that part touches nothing");
}

}  // namespace engine
