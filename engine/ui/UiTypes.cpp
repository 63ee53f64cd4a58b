/*
 * Builds, inverts and measures the 2D affine maps used by the interface layout.
 */
#include "engine/ui/UiTypes.h"

#include <cmath>

namespace engine {

Affine2 Affine2::FromTRS(Vec2 position, float degrees, Vec2 scale) {
    const float r = degrees * kDeg2Rad;
    const float cs = std::cos(r), sn = std::sin(r);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A map that flattens the plane, such as a scale of 0, cannot be inverted; the zero map
    // returned sends every point to the origin.
    if (std::fabs(det) < 1e-12f) return {0, 0, 0, 0, 0, 0};
    const float id = 1.0f / det;
    Affine2 inv{d * id, -b * id, -c * id, a * id, 0, 0};
    inv.tx = -(inv.a * tx + inv.c * ty);
    inv.ty = -(inv.b * tx + inv.d * ty);
    return inv;
}

float Affine2::UniformScale() const { return std::sqrt(std::fabs(a * d - b * c)); }

}  // namespace engine
