/*
 * Works out angle wrapping, easing and affine transforms. FromTRS builds a matrix from position,
 * rotation and scale, operator* chains two of them, and Inverse undoes one. Vectors are columns,
 * so in a product the rightmost factor acts first.
 */
#include "engine/core/Math.h"

namespace engine {

Vec3 MoveTowards(Vec3 cur, Vec3 target, float maxDelta) {
    Vec3 d = target - cur;
    float len = d.Length();
    // Landing on the target prevents overshoot, and the tiny-length test keeps the division below
    // away from zero when maxDelta is negative.
    if (len <= maxDelta || len < 1e-9f) return target;
    return cur + d / len * maxDelta;
}

float Repeat360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270.
    if (r < 0) r += 360.0f;
    // A tiny negative remainder plus 360 can round to exactly 360, which must wrap to 0.
    if (r >= 360.0f) r -= 360.0f;
    return r;
}

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    float d = Repeat360(to - from);
    return d > 180.0f ? d - 360.0f : d;
}

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // The cubic 3t² - 2t³ is flat at both ends: t = 0.25 gives 0.15625, t = 0.5 gives 0.5.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

namespace {
void RotationMatrix(Vec3 e, float out[3][3]) {
    // Applied to a vector: first about z, then x, then y (R = Ry * Rx * Rz).
    float cx = std::cos(e.x * kDeg2Rad), sx = std::sin(e.x * kDeg2Rad);
    float cy = std::cos(e.y * kDeg2Rad), sy = std::sin(e.y * kDeg2Rad);
    float cz = std::cos(e.z * kDeg2Rad), sz = std::sin(e.z * kDeg2Rad);
    const float rz[3][3] = {{cz, -sz, 0}, {sz, cz, 0}, {0, 0, 1}};
    const float rx[3][3] = {{1, 0, 0}, {0, cx, -sx}, {0, sx, cx}};
    const float ry[3][3] = {{cy, 0, sy}, {0, 1, 0}, {-sy, 0, cy}};
    float yx[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            yx[i][j] = 0;
            for (int k = 0; k < 3; ++k) yx[i][j] += ry[i][k] * rx[k][j];
        }
    // Rz goes on the right so that it reaches the vector first; matrix products don't commute, so
    // swapping factors changes the rotation.
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            out[i][j] = 0;
            for (int k = 0; k < 3; ++k) out[i][j] += yx[i][k] * rz[k][j];
        }
}
}  // namespace

Affine Affine::FromTRS(Vec3 position, Vec3 eulerDegrees, Vec3 scale) {
    Affine a;
    // Without rotation the linear part is just the scale on the diagonal, which skips the
    // trigonometry and its rounding.
    if (eulerDegrees == Vec3{}) {
        a.m[0][0] = scale.x;
        a.m[1][1] = scale.y;
        a.m[2][2] = scale.z;
        a.m[0][1] = a.m[0][2] = a.m[1][0] = a.m[1][2] = a.m[2][0] = a.m[2][1] = 0;
    } else {
        float r[3][3];
        RotationMatrix(eulerDegrees, r);
        const float s[3] = {scale.x, scale.y, scale.z};
        // Scaling column j by s[j] is R * S, so scale acts along the object's own axes before it
        // is rotated.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) a.m[i][j] = r[i][j] * s[j];
    }
    a.t = position;
    return a;
}

Affine Affine::operator*(const Affine& o) const {
    Affine r;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    // The right operand's origin is carried through this whole transform, its translation
    // included.
    r.t = Point(o.t);
    return r;
}

Vec3 Affine::Point(Vec3 p) const { return Direction(p) + t; }

Vec3 Affine::Direction(Vec3 d) const {
    return {m[0][0] * d.x + m[0][1] * d.y + m[0][2] * d.z, m[1][0] * d.x + m[1][1] * d.y + m[1][2] * d.z,
            m[2][0] * d.x + m[2][1] * d.y + m[2][2] * d.z};
}

Affine Affine::Inverse() const {
    Affine r;
    float det = m[0][0] * (m[1][1] * m[2][2] - m[1][2] * m[2][1]) - m[0][1] * (m[1][0] * m[2][2] - m[1][2] * m[2][0]) +
                m[0][2] * (m[1][0] * m[2][1] - m[1][1] * m[2][0]);
    // The determinant is the product of the scales, so a uniform scale under about 0.0001 already
    // counts as collapsed.
    if (std::fabs(det) < 1e-12f) {
        // A zero scale collapses the space; the best inverse is to drop the translation only.
        r.t = -t;
        return r;
    }
    float inv = 1.0f / det;
    // Each entry is a cofactor of the transposed matrix divided by the determinant.
    r.m[0][0] = (m[1][1] * m[2][2] - m[1][2] * m[2][1]) * inv;
    r.m[0][1] = (m[0][2] * m[2][1] - m[0][1] * m[2][2]) * inv;
    r.m[0][2] = (m[0][1] * m[1][2] - m[0][2] * m[1][1]) * inv;
    r.m[1][0] = (m[1][2] * m[2][0] - m[1][0] * m[2][2]) * inv;
    r.m[1][1] = (m[0][0] * m[2][2] - m[0][2] * m[2][0]) * inv;
    r.m[1][2] = (m[0][2] * m[1][0] - m[0][0] * m[1][2]) * inv;
    r.m[2][0] = (m[1][0] * m[2][1] - m[1][1] * m[2][0]) * inv;
    r.m[2][1] = (m[0][1] * m[2][0] - m[0][0] * m[2][1]) * inv;
    r.m[2][2] = (m[0][0] * m[1][1] - m[0][1] * m[1][0]) * inv;
    // Solving M * p + t = w gives p = M⁻¹ * w - M⁻¹ * t. Direction reads r.m, so all nine entries
    // must be set first.
    r.t = -r.Direction(t);
    return r;
}

}  // namespace engine
