#pragma once
// A closed polygon through `points` (object space), convex or not. Box2D only holds convex pieces
// of up to 8 corners, so a larger or concave outline is cut into triangles when it is built.
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class PolygonCollider : public Collider {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

protected:
    void BuildShape(ShapeBuilder& out, Vec2 scale) const override;
    bool ShapeChanged() const override { return !SameBits(points, builtPoints_); }
    void RememberShape() override { builtPoints_ = points; }

private:
    std::vector<Vec2> builtPoints_;
};

}  // namespace engine
