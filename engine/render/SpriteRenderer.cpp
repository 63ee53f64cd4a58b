/*
 * Turns a sprite id, its catalogue entry and the object's transform into world bounds and textured
 * quads. Bounds and Draw both take the entry from Info and the size from DrawSize, so the reported
 * area and the drawn corners agree. The entry and the bounds are cached in mutable members and
 * checked against version counters on each call. Draw submits a single quad, or one per whole or
 * cut tile when tiled is set.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

namespace {
const Register<SpriteRenderer> kRegister = Register<SpriteRenderer>("SpriteRenderer")
                                               .Extends<Renderer>()
                                               .Field("sprite", SpriteRenderer::SpriteField(), NameKind::Sprite)
                                               .Field("color", &SpriteRenderer::color)
                                               .Field("flipX", &SpriteRenderer::flipX)
                                               .Field("flipY", &SpriteRenderer::flipY)
                                               .Field("size", &SpriteRenderer::size)
                                               .Field("tiled", &SpriteRenderer::tiled)
                                               .Field("tileSize", &SpriteRenderer::tileSize);

// A tiled sprite has at most this many tiles a side: a tile size of almost nothing would
// otherwise make millions of quads.
constexpr float kMaxTilesPerSide = 64;
}  // namespace

// Keeps the raw catalogue pointer between calls, good as long as the catalogue's address and
// generation match. A null result is kept too, so a missing sprite is not looked up every frame.
const SpriteInfo* SpriteRenderer::Info() const {
    SpriteCatalog& catalog = SpriteCatalog::Active();
    if (infoCatalog_ != &catalog || infoGeneration_ != catalog.Generation() || infoVersion_ != spriteVersion_) {
        infoCatalog_ = &catalog;
        infoGeneration_ = catalog.Generation();
        infoVersion_ = spriteVersion_;
        info_ = sprite_.empty() ? nullptr : catalog.Find(sprite_);
    }
    return info_;
}

Vec2 SpriteRenderer::DrawSize() const { return DrawSize(Info()); }

// An axis of 0 follows from the other by the aspect, width over height: size {4, 0} with aspect 2
// gives 4 by 2. Without an entry the aspect is 1 and the nominal size one unit square.
Vec2 SpriteRenderer::DrawSize(const SpriteInfo* info) const {
    const Vec2 nominal = info ? info->WorldSize() : Vec2{1, 1};
    const float aspect = info ? info->Aspect() : 1.0f;
    if (size.x != 0 && size.y != 0) return size;
    if (size.x != 0) return {size.x, size.x / aspect};
    if (size.y != 0) return {size.y * aspect, size.y};
    return nominal;
}

// Unless both sides of tileSize are positive, the nominal size is used. Each side is then raised
// to at least 1/64 of the drawn one: a tile 0.01 wide over a width of 128 becomes 2 wide.
Vec2 SpriteRenderer::TileSize(Vec2 drawSize) const {
    Vec2 t = tileSize;
    if (t.x <= 0 || t.y <= 0) {
        const SpriteInfo* info = Info();
        t = info ? info->WorldSize() : drawSize;
    }
    return {std::max(t.x, std::fabs(drawSize.x) / kMaxTilesPerSide),
            std::max(t.y, std::fabs(drawSize.y) / kMaxTilesPerSide)};
}

bool SpriteRenderer::Bounds(Rect& out) const {
    if (sprite_.empty() || color.a <= 0) return false;
    const GameObject& o = gameObject();
    // Has to run before the comparison below, which reads the infoGeneration_ it refreshes.
    const SpriteInfo* info = Info();
    // The generation is compared besides the pointer, as a new entry may land at a freed one's
    // address.
    if (boundsTransform_ == o.TransformVersion() && boundsObject_ == &o && boundsInfo_ == info &&
        boundsGeneration_ == infoGeneration_ && boundsSize_.x == size.x && boundsSize_.y == size.y) {
        out = bounds_;
        return true;
    }
    boundsTransform_ = o.TransformVersion();
    boundsObject_ = &o;
    boundsInfo_ = info;
    boundsGeneration_ = infoGeneration_;
    boundsSize_ = size;
    const Vec2 s = DrawSize(info) * 0.5f;
    const Affine& m = o.World();
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    // All four corners are transformed, so a rotated sprite gets the upright box around it, and a
    // negative size still gives a positive extent.
    for (Vec3 c : {Vec3{-s.x, -s.y, 0}, Vec3{s.x, -s.y, 0}, Vec3{s.x, s.y, 0}, Vec3{-s.x, s.y, 0}}) {
        const Vec3 w = m.Point(c);
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    bounds_ = out = {minX, minY, maxX - minX, maxY - minY};
    return true;
}

void SpriteRenderer::Draw(FrameBuilder& out, const Camera& camera) {
    if (sprite_.empty() || color.a <= 0) return;
    const Vec2 drawSize = DrawSize();
    const Affine& m = gameObject().World();
    const float ppu = camera.PixelsPerUnit();
    const Rgba8 tint = ToRgba8(color);
    auto screen = [&](float x, float y) {
        const Vec3 s = camera.WorldToScreenPoint(m.Point({x, y, 0}));
        return Vec2{s.x, s.y};
    };
    const float hx = drawSize.x * 0.5f, hy = drawSize.y * 0.5f;

    if (!tiled) {
        // Side lengths after the object's transform, in pixels: the size the texture is asked for.
        const float pw = m.Direction({drawSize.x, 0, 0}).Length() * ppu;
        const float ph = m.Direction({0, drawSize.y, 0}).Length() * ppu;
        const TextureId tex = out.Sprite(sprite_, pw, ph);
        if (!tex) return;
        // Flipping swaps texture coordinates only; the corners stay put. v is 0 at the top row, so
        // the lower corners take vBottom, which is 1 unless flipped.
        const float u0 = flipX ? 1.0f : 0.0f, u1 = 1.0f - u0;
        const float vTop = flipY ? 1.0f : 0.0f, vBottom = 1.0f - vTop;
        const Vec2 corners[4] = {screen(-hx, -hy), screen(hx, -hy), screen(hx, hy), screen(-hx, hy)};
        const Vec2 uvs[4] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
        out.Quad(tex, GetMaterial().blend, corners, uvs, tint);
        return;
    }

    // Tiles: texture coordinates run bottom-up from the offset; each whole tile is one quad.
    const Vec2 tile = TileSize(drawSize);
    const Vec2 offset = GetMaterial().mainTextureOffset;
    const TextureId tex = out.Sprite(sprite_, m.Direction({tile.x, 0, 0}).Length() * ppu,
                                     m.Direction({0, tile.y, 0}).Length() * ppu);
    if (!tex) return;
    // Ranges in tiles: a width of 5 with tiles of 2 and an offset of 0.25 runs from 0.25 to 2.75.
    const float uStart = offset.x, uEnd = offset.x + std::fabs(drawSize.x) / tile.x;
    const float vStart = offset.y, vEnd = offset.y + std::fabs(drawSize.y) / tile.y;
    // The small margin keeps float rounding from adding a sliver of a quad at the end.
    for (float v0 = vStart; v0 < vEnd - 1e-5f;) {
        const float v1 = std::min(vEnd, std::floor(v0) + 1.0f);
        for (float u0 = uStart; u0 < uEnd - 1e-5f;) {
            // A piece ends at the next whole number, so none crosses a tile edge: 0.25 to 2.75
            // splits into 0.75, 1 and 0.75 tiles.
            const float u1 = std::min(uEnd, std::floor(u0) + 1.0f);
            const float x0 = -hx + (u0 - uStart) * tile.x, x1 = -hx + (u1 - uStart) * tile.x;
            const float y0 = -hy + (v0 - vStart) * tile.y, y1 = -hy + (v1 - vStart) * tile.y;
            // Both ends subtract the floor of the start, so a piece that reaches a tile's edge
            // ends at 1 there, not at 0.
            float a0 = u0 - std::floor(u0), a1 = u1 - std::floor(u0);
            float b0 = v0 - std::floor(v0), b1 = v1 - std::floor(v0);
            if (flipX) a0 = 1 - a0, a1 = 1 - a1;
            if (!flipY) b0 = 1 - b0, b1 = 1 - b1;  // texture rows run top-down
            const Vec2 corners[4] = {screen(x0, y0), screen(x1, y0), screen(x1, y1), screen(x0, y1)};
            const Vec2 uvs[4] = {{a0, b0}, {a1, b0}, {a1, b1}, {a0, b1}};
            out.Quad(tex, GetMaterial().blend, corners, uvs, tint);
            u0 = u1;
        }
        v0 = v1;
    }
}

}  // namespace engine
