/*
 * Cuts an outline into triangles by clipping ears: corners that turn left and whose triangle holds
 * no other corner. Cross() gives the turn at a corner and underlies both the convexity test and
 * the ear test. SignedArea2() scales the tolerance for flat corners.
 */
#include "engine/physics/PolygonTriangulator.h"

#include <cmath>

namespace engine {

namespace {
float Cross(Vec2 o, Vec2 a, Vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    // Points on the border count as inside: an ear touching another corner is not an ear.
    return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}
}  // namespace

float SignedArea2(const std::vector<Vec2>& outline) {
    float a = 0;
    // Shoelace sum; the modulo closes the outline. The unit square run counter-clockwise gives 2.
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 p = outline[i], q = outline[(i + 1) % outline.size()];
        a += p.x * q.y - q.x * p.y;
    }
    return a;
}

bool IsConvex(const std::vector<Vec2>& outline) {
    const std::size_t n = outline.size();
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = Cross(outline[i], outline[(i + 1) % n], outline[(i + 2) % n]);
        // A nearly straight corner has no reliable sign, so it does not vote.
        if (std::fabs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

bool Triangulate(const std::vector<Vec2>& outline, std::vector<Vec2>& triangles) {
    std::vector<Vec2> ring = outline;
    // Relative tolerance: a corner this flat is dropped rather than cut off as a sliver.
    const float flat = 1e-6f * std::fabs(SignedArea2(outline));
    while (ring.size() > 3) {
        const std::size_t n = ring.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n && !clipped; ++i) {
            const Vec2 a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
            const float turn = Cross(a, b, c);
            // Removing a flat corner emits no triangle but still shortens the ring, so the outer
            // loop moves on.
            if (std::fabs(turn) <= flat) {
                ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
                clipped = true;
                break;
            }
            if (turn < 0) continue;  // a reflex corner is no ear
            bool empty = true;
            for (std::size_t j = 0; j < n && empty; ++j) {
                if (j == i || j == (i + 1) % n || j == (i + n - 1) % n) continue;
                // A corner at the same position as one of the ear's own lies on its border, and
                // would wrongly block the ear.
                if (ring[j] == a || ring[j] == b || ring[j] == c) continue;
                empty = !InTriangle(ring[j], a, b, c);
            }
            if (!empty) continue;
            triangles.insert(triangles.end(), {a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        // A full pass removed nothing, so another would not either; stopping here prevents an
        // endless loop.
        if (!clipped) return false;
    }
    // The loop leaves three corners uncut. A square thus gives one ear and this last triangle.
    if (ring.size() == 3 && std::fabs(Cross(ring[0], ring[1], ring[2])) > flat)
        triangles.insert(triangles.end(), {ring[0], ring[1], ring[2]});
    return true;
}

}  // namespace engine
