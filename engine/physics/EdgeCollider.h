#pragma once
// An open chain of segments through `points` (object space): a line that is hit along its whole
// length. Two edge colliders never touch each other (Box2D has no edge-edge test).
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

class EdgeCollider : public Collider {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

protected:
    void BuildShape(ShapeBuilder& out, Vec2 scale) const override;
    bool ShapeChanged() const override { return !SameBits(points, builtPoints_); }
    void RememberShape() override { builtPoints_ = points; }

private:
    std::vector<Vec2> builtPoints_;
};

}  // namespace engine
