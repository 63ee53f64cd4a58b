// Triangles of the software compositor: lines and anything that is not an upright quad. Their
// corners snap to whole pixels first, as SDL's software renderer did, so thin lines keep the
// look they always had. A pixel is inside when its centre is; one exactly on an edge belongs to
// the triangle whose top or left edge that is, so triangles sharing an edge never both draw
// (nor both skip) a pixel on it.
#include <algorithm>
#include <cmath>

#include "engine/render/sdl/SoftPixels.h"
#include "engine/render/sdl/SoftRaster.h"
#include "engine/render/sdl/SoftSpans.h"

namespace engine {

namespace sp = softpixels;

namespace {
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::clamp(v + 0.5f, 0.0f, 255.0f)); }

bool SameColor(Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
}  // namespace

void SoftRaster::SetUpTriangles(Op& op, const DrawVertex* vertices, uint32_t vertexCount, const int* idx, int count) {
    op.firstTriangle = static_cast<uint32_t>(triangles_.size());
    for (int t = 0; t + 3 <= count; t += 3) {
        if (idx[t] < 0 || idx[t + 1] < 0 || idx[t + 2] < 0 || static_cast<uint32_t>(idx[t]) >= vertexCount ||
            static_cast<uint32_t>(idx[t + 1]) >= vertexCount || static_cast<uint32_t>(idx[t + 2]) >= vertexCount)
            continue;
        Triangle tri;
        for (int k = 0; k < 3; ++k) {
            tri.v[k] = vertices[idx[t + k]];
            tri.v[k].x = static_cast<float>(sp::PixelInt(tri.v[k].x));
            tri.v[k].y = static_cast<float>(sp::PixelInt(tri.v[k].y));
        }
        const DrawVertex *v0 = &tri.v[0], *v1 = &tri.v[1], *v2 = &tri.v[2];
        float area = (v1->x - v0->x) * (v2->y - v0->y) - (v1->y - v0->y) * (v2->x - v0->x);
        if (!(std::fabs(area) > 1e-9f)) continue;
        if (area < 0) std::swap(tri.v[1], tri.v[2]), area = -area;
        // The corners are whole pixels now.
        tri.x0 = std::max(op.clipX0, static_cast<int>(std::min({v0->x, v1->x, v2->x})));
        tri.x1 = std::min(op.clipX1, static_cast<int>(std::max({v0->x, v1->x, v2->x})) + 1);
        tri.y0 = std::max(op.clipY0, static_cast<int>(std::min({v0->y, v1->y, v2->y})));
        tri.y1 = std::min(op.clipY1, static_cast<int>(std::max({v0->y, v1->y, v2->y})) + 1);
        if (tri.x0 >= tri.x1 || tri.y0 >= tri.y1) continue;
        for (int k = 0; k < 3; ++k) {
            const DrawVertex& p = tri.v[(k + 1) % 3];
            const DrawVertex& q = tri.v[(k + 2) % 3];
            const float ex = q.x - p.x, ey = q.y - p.y;
            tri.e[k] = {-ey, ex, ey * p.x - ex * p.y, ey != 0 ? -1.0f / ey : 0.0f, ey < 0 || (ey == 0 && ex > 0)};
        }
        tri.inverseArea = 1.0f / area;
        tri.flat = SameColor(tri.v[0].color, tri.v[1].color) && SameColor(tri.v[0].color, tri.v[2].color);
        triangles_.push_back(tri);
    }
    op.triangleCount = static_cast<uint32_t>(triangles_.size()) - op.firstTriangle;
}

void SoftRaster::DrawTriangles(const RasterTarget& canvas, const Op& op, int bandY0, int bandY1) const {
    for (uint32_t t = op.firstTriangle; t < op.firstTriangle + op.triangleCount; ++t) {
        const Triangle& tri = triangles_[t];
        const int y0 = std::max(bandY0, tri.y0), y1 = std::min(bandY1, tri.y1);
        if (y0 >= y1) continue;
        const DrawVertex &v0 = tri.v[0], &v1 = tri.v[1], &v2 = tri.v[2];
        const sp::Tint flatTint = sp::TintOf(v0.color);
        for (int y = y0; y < y1; ++y) {
            uint32_t* row = canvas.Row(y);
            const float py = static_cast<float>(y) + 0.5f;
            // About where the edges let this row in, a column wider each way; the ends are then
            // found pixel by pixel, and all between them is inside (a triangle is convex).
            float lo = static_cast<float>(tri.x0), hi = static_cast<float>(tri.x1 - 1);
            for (const Edge& e : tri.e) {
                const float r = e.b * py + e.c;
                if (e.a > 0)
                    lo = std::max(lo, -r * e.inverseA - 1.5f);
                else if (e.a < 0)
                    hi = std::min(hi, -r * e.inverseA + 0.5f);
                else if (r < 0 || (r == 0 && !e.topLeft))
                    hi = lo - 1;
            }
            if (!(lo <= hi)) continue;
            auto inside = [&](int x) {
                const float px = static_cast<float>(x) + 0.5f;
                return tri.e[0].Inside(tri.e[0].At(px, py)) && tri.e[1].Inside(tri.e[1].At(px, py)) &&
                       tri.e[2].Inside(tri.e[2].At(px, py));
            };
            // Truncation only ever widens these (x0 is never negative), and is cheaper than floor.
            int from = std::max(tri.x0, static_cast<int>(lo) - 1);
            int to = std::min(tri.x1, static_cast<int>(hi) + 2);
            while (from < to && !inside(from)) ++from;
            while (to > from && !inside(to - 1)) --to;
            if (from >= to) continue;
            if (tri.flat && !op.image) {
                const uint32_t solid = sp::Solid(flatTint);
                if (op.mode == Mode::Add)
                    softspans::AddSolid(row + from, solid, to - from);
                else
                    softspans::OverSolid(row + from, solid, to - from);
                continue;
            }
            for (int x = from; x < to; ++x) {
                const float px = static_cast<float>(x) + 0.5f;
                const float l0 = tri.e[0].At(px, py) * tri.inverseArea, l1 = tri.e[1].At(px, py) * tri.inverseArea;
                const float l2 = 1.0f - l0 - l1;
                sp::Tint tint = flatTint;
                if (!tri.flat) {
                    const Rgba8 c{ToByte(l0 * v0.color.r + l1 * v1.color.r + l2 * v2.color.r),
                                  ToByte(l0 * v0.color.g + l1 * v1.color.g + l2 * v2.color.g),
                                  ToByte(l0 * v0.color.b + l1 * v1.color.b + l2 * v2.color.b),
                                  ToByte(l0 * v0.color.a + l1 * v1.color.a + l2 * v2.color.a)};
                    tint = sp::TintOf(c);
                }
                uint32_t s = sp::Solid(tint);
                if (op.image) {
                    const float u = l0 * v0.u + l1 * v1.u + l2 * v2.u, v = l0 * v0.v + l1 * v1.v + l2 * v2.v;
                    s = sp::Apply(op.image->Sample(u * static_cast<float>(op.image->Width()),
                                                   v * static_cast<float>(op.image->Height())),
                                  tint);
                }
                row[x] = op.mode == Mode::Add ? sp::Add(row[x], s) : sp::Over(row[x], s);
            }
        }
    }
}

}  // namespace engine
