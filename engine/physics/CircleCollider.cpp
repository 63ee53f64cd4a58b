/*
 * Registers the circle collider's radius as a field and builds its scaled shape.
 */
#include "engine/physics/CircleCollider.h"

#include <cmath>

#include "engine/physics/ShapeBuilder.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<CircleCollider> kRegister =
    Register<CircleCollider>("CircleCollider").Extends<Collider>().Field("radius", &CircleCollider::radius);
}

void CircleCollider::BuildShape(ShapeBuilder& out, Vec2 scale) const {
    // The larger axis wins, so the shape stays round: radius 2 at scale (-3, 1) gives 6.
    const float r = radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    out.AddCircle({offset.x * scale.x, offset.y * scale.y}, r);
}

}  // namespace engine
