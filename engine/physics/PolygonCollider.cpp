/*
 * Turns the points of a polygon into pieces Box2D can hold. BuildShape() applies offset and scale,
 * drops corners that nearly coincide, makes the outline counter-clockwise, then adds it whole if
 * it is small and convex, or as triangles otherwise.
 */
#include "engine/physics/PolygonCollider.h"

#include <algorithm>

#include "engine/physics/PolygonTriangulator.h"
#include "engine/physics/ShapeBuilder.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<PolygonCollider> kRegister =
    Register<PolygonCollider>("PolygonCollider").Extends<Collider>().Field("points", &PolygonCollider::points);

constexpr std::size_t kMaxConvexCorners = 8;  // Box2D's b2_maxPolygonVertices
}  // namespace

void PolygonCollider::BuildShape(ShapeBuilder& out, Vec2 scale) const {
    // Rebuilt only when the shape or scale changes, so the copies here cost nothing per step.
    std::vector<Vec2> outline;
    outline.reserve(points.size());
    for (Vec2 p : points) {
        const Vec2 q{(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y};
        // Only neighbours are compared here; the loop below does the same for the closing pair,
        // last against first.
        if (outline.empty() || Distance(outline.back(), q) >= kMinShapeExtent) outline.push_back(q);
    }
    while (outline.size() > 1 && Distance(outline.front(), outline.back()) < kMinShapeExtent) outline.pop_back();
    if (outline.size() < 3) {
        out.Error("a polygon needs at least 3 distinct points");
        return;
    }
    const float area2 = SignedArea2(outline);
    if (std::fabs(area2) < 2 * kMinShapeExtent * kMinShapeExtent) {
        out.Error("the polygon has no area");
        return;
    }
    // Triangulate() takes a clockwise turn for a reflex corner, so it needs counter-clockwise
    // order. Points listed clockwise are turned round here too.
    if (area2 < 0) std::reverse(outline.begin(), outline.end());  // a negative scale mirrors it
    if (outline.size() <= kMaxConvexCorners && IsConvex(outline)) {
        out.AddConvex(outline.data(), static_cast<int>(outline.size()));
        return;
    }
    std::vector<Vec2> triangles;
    if (!Triangulate(outline, triangles)) out.Error("the outline crosses itself; only part of it is solid");
    // Also runs after a failed cut, so the triangles found until then still become solid.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) out.AddConvex(&triangles[i], 3);
}

}  // namespace engine
