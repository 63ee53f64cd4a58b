#pragma once
// A 2D affine map for interface layout (canvas units to screen pixels and back).
#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

struct Affine2 {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;  // x' = a x + c y + tx, y' = b x + d y + ty

    static Affine2 Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Affine2 Scale(float s) { return {s, 0, 0, s, 0, 0}; }
    /// Position, turn about z (degrees) and scale, applied scale first.
    static Affine2 FromTRS(Vec2 position, float degrees, Vec2 scale);
    Affine2 operator*(const Affine2& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Affine2 Inverse() const;
    /// The average length one unit becomes (for text sizes).
    float UniformScale() const;
};

}  // namespace engine
