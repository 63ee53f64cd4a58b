#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/physics/ShapeBuilder.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<BoxCollider> kRegister =
    Register<BoxCollider>("BoxCollider").Extends<Collider>().Field("size", &BoxCollider::size);
}

void BoxCollider::BuildShape(ShapeBuilder& out, Vec2 scale) const {
    if (!(size.x >= 0) || !(size.y >= 0) || !std::isfinite(size.x) || !std::isfinite(size.y)) {
        out.Error("size must be finite and not negative");
        return;
    }
    // A flat box still has to register a thin target, so it keeps the smallest extent Box2D holds.
    const float hx = std::max(std::fabs(size.x * scale.x) / 2, kMinShapeExtent);
    const float hy = std::max(std::fabs(size.y * scale.y) / 2, kMinShapeExtent);
    const Vec2 c{offset.x * scale.x, offset.y * scale.y};
    const Vec2 corners[4] = {{c.x - hx, c.y - hy}, {c.x + hx, c.y - hy}, {c.x + hx, c.y + hy}, {c.x - hx, c.y + hy}};
    out.AddConvex(corners, 4);
}

}  // namespace engine
