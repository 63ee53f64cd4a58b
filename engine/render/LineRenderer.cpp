/*
 * Draws a line through a list of points as a band of triangles whose width and colour run from
 * start to end. Draw projects the points to pixels, measures the length along them, places two
 * vertices at each point and joins neighbouring pairs. Bounds covers the same points in world
 * units, and both get them through WorldPoint, so they agree on local or world positions.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"

namespace engine {

namespace {
const Register<LineRenderer> kRegister = Register<LineRenderer>("LineRenderer")
                                             .Extends<Renderer>()
                                             .Field("positions", &LineRenderer::positions)
                                             .Field("useWorldSpace", &LineRenderer::useWorldSpace)
                                             .Field("startWidth", &LineRenderer::startWidth)
                                             .Field("endWidth", &LineRenderer::endWidth)
                                             .Field("startColor", &LineRenderer::startColor)
                                             .Field("endColor", &LineRenderer::endColor)
                                             .Field("additive", &LineRenderer::additive);
}  // namespace

// A negative count is taken as 0, since the cast would otherwise turn it into a huge size.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, Vec3 position) {
    if (index >= 0 && index < PositionCount()) positions[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions[static_cast<std::size_t>(index)] : Vec3{};
}

Vec3 LineRenderer::WorldPoint(std::size_t i) const {
    return useWorldSpace ? positions[i] : gameObject().TransformPoint(positions[i]);
}

bool LineRenderer::Bounds(Rect& out) const {
    // One point makes no line; out is then left untouched.
    if (positions.size() < 2) return false;
    // Half the larger width, with the sign dropped so that a negative width cannot shrink the
    // area. Widths 1 and 3 give 1.5 on every side.
    const float pad = std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f;
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        const Vec3 p = WorldPoint(i);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    out = {minX - pad, minY - pad, maxX - minX + 2 * pad, maxY - minY + 2 * pad};
    return true;
}

void LineRenderer::Draw(FrameBuilder& out, const Camera& camera) {
    const std::size_t n = positions.size();
    if (n < 2) return;
    std::vector<Vec2> screen(n);
    std::vector<float> along(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Vec3 s = camera.WorldToScreenPoint(WorldPoint(i));
        screen[i] = {s.x, s.y};
        // Running length in pixels up to this point, so width and colour follow distance and not
        // the point's index.
        if (i > 0) along[i] = along[i - 1] + Distance(screen[i], screen[i - 1]);
    }
    // When all points fall on one pixel position the length is 0; using 1 avoids the division by
    // zero and leaves every t at 0.
    const float total = along.back() > 0 ? along.back() : 1.0f;
    const float ppu = camera.PixelsPerUnit();
    std::vector<DrawVertex> verts;
    std::vector<int> idx;
    verts.reserve(n * 2);
    for (std::size_t i = 0; i < n; ++i) {
        // The side direction at a joint is the average of its two segments' normals.
        Vec2 dir = i + 1 < n ? screen[i + 1] - screen[i] : screen[i] - screen[i - 1];
        // Each segment is normalised first so that a long one does not outweigh a short one. Going
        // right and then up gives (1, 1), the diagonal between them.
        if (i > 0 && i + 1 < n)
            dir = (screen[i + 1] - screen[i]).Normalized() + (screen[i] - screen[i - 1]).Normalized();
        dir = dir.Normalized();
        const Vec2 side{-dir.y, dir.x};
        // With points at 0, 30 and 100 pixels along, the middle one has t = 0.3. Widths 1 to 3
        // then give 1.6 units, which at 20 pixels per unit is 16 pixels to each side.
        const float t = along[i] / total;
        const float half = LerpUnclamped(startWidth, endWidth, t) * ppu * 0.5f;
        const Rgba8 c = ToRgba8(Lerp(startColor, endColor, t));
        verts.push_back({screen[i].x + side.x * half, screen[i].y + side.y * half, c, 0, 0});
        verts.push_back({screen[i].x - side.x * half, screen[i].y - side.y * half, c, 0, 0});
        if (i > 0) {
            // Point i owns vertices 2i and 2i + 1, one on each side. For i = 1, b is 2 and the
            // quad back to point 0 becomes triangles (0, 1, 3) and (0, 3, 2).
            const int b = static_cast<int>(i * 2);
            for (int k : {b - 2, b - 1, b + 1, b - 2, b + 1, b}) idx.push_back(k);
        }
    }
    // The additive flag takes precedence over the material's own blend mode.
    out.Triangles(0, additive ? BlendMode::Additive : GetMaterial().blend, verts.data(), verts.size(), idx.data(),
                  idx.size());
}

}  // namespace engine
