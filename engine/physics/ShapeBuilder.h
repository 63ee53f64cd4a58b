#pragma once
// What a collider hands to Box2D: its shape as circles, convex pieces and segments in the body's
// frame. Kept free of Box2D types so collider headers stay small.
#include <string>

#include "engine/core/Math.h"

class b2Body;

namespace engine {

class Collider;

/// Builds sensor fixtures on one body. Only the physics world makes one, when it pushes a changed
/// collider into Box2D (Stepping() is then true).
class ShapeBuilder {
public:
    ShapeBuilder(b2Body& body, Collider& owner) : body_(body), owner_(owner) {}

    void AddCircle(Vec2 center, float radius);
    /// A convex piece of 3 to 8 corners in any winding; degenerate pieces are skipped.
    void AddConvex(const Vec2* points, int count);
    void AddEdge(Vec2 a, Vec2 b);
    /// Reports a shape that cannot be built; the collider then touches nothing of that part.
    void Error(const std::string& reason);

    int FixtureCount() const { return fixtures_; }

private:
    b2Body& body_;
    Collider& owner_;
    int fixtures_ = 0;
};

/// Below this a size is taken as broken: Box2D cannot keep shapes thinner than its slop apart.
constexpr float kMinShapeExtent = 0.005f;

}  // namespace engine
