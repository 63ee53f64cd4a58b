/*
 * Hands a chain of points to the shape builder as one edge per neighbouring pair.
 */
#include "engine/physics/EdgeCollider.h"

#include "engine/physics/ShapeBuilder.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<EdgeCollider> kRegister =
    Register<EdgeCollider>("EdgeCollider").Extends<Collider>().Field("points", &EdgeCollider::points);
}

void EdgeCollider::BuildShape(ShapeBuilder& out, Vec2 scale) const {
    if (points.size() < 2) {
        out.Error("an edge chain needs at least 2 points");
        return;
    }
    // The offset is added before scaling: x 0.5 with offset 1 and scale 2 lands at 3.
    auto place = [&](Vec2 p) { return Vec2{(p.x + offset.x) * scale.x, (p.y + offset.y) * scale.y}; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) out.AddEdge(place(points[i]), place(points[i + 1]));
}

}  // namespace engine
