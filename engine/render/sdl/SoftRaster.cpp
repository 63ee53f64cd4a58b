/*
 * Draws a frame of triangles on the CPU in two stages. Compile turns passes and commands into a
 * flat list of fills, image copies and triangle sets in output pixels; DrawBand then plays the
 * list for one horizontal strip of the canvas, and the strips are shared out among worker threads.
 * Images are resampled once per size and mirroring into a cache, so that most of the drawing of
 * upright quads can be row copies. The list points into that cache, so entries may be dropped only
 * once the strips are drawn.
 */
#include "engine/render/sdl/SoftRaster.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/render/sdl/SoftPixels.h"
#include "engine/render/sdl/SoftSpans.h"

namespace engine {

namespace sp = softpixels;

namespace {
// Half open: x1 and y1 lie just outside, so rectangles that share an edge do not overlap.
struct PixelRect {
    int x0, y0, x1, y1;
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

// A rectangle in output pixels to whole pixels, inside the canvas.
PixelRect ToPixels(const Rect& r, float kx, float ky, const RasterTarget& canvas) {
    // Rounds to the nearest pixel, halves up: 10.4 becomes 10 and 10.5 becomes 11. Both edges are
    // clamped, so a rectangle off the canvas comes out empty.
    auto round = [](float v) { return sp::PixelInt(std::floor(v + 0.5f)); };
    return {std::clamp(round(r.x * kx), 0, canvas.width), std::clamp(round(r.y * ky), 0, canvas.height),
            std::clamp(round(r.XMax() * kx), 0, canvas.width), std::clamp(round(r.YMax() * ky), 0, canvas.height)};
}

// Rectangles that do not meet give crossed edges, which Empty reports.
PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

// Accepts just the index pattern b, b+1, b+2, b, b+2, b+3, with all four vertices inside the
// command's range. CompileQuad relies on this order around the outline, with corners 0 and 2
// opposite.
bool IsQuad(const int* idx, int vertexCount) {
    const int b = idx[0];
    return idx[1] == b + 1 && idx[2] == b + 2 && idx[3] == b && idx[4] == b + 2 && idx[5] == b + 3 && b >= 0 &&
           b + 3 < vertexCount;
}

bool SameColor(Rgba8 a, Rgba8 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// The floor comes first because PixelInt cuts towards zero, which would pull -0.5 to 0 instead of
// -1.
int SnapEdge(float v) { return sp::PixelInt(std::floor(v + 1e-3f)); }
}  // namespace

SoftRaster::SoftRaster(int threads) : threads_(std::clamp(threads, 1, kMaxThreads)) {}

void SoftRaster::SetThreads(int threads) {
    threads = std::clamp(threads, 1, kMaxThreads);
    if (threads == threads_) return;
    threads_ = threads;
    // The next Draw makes a new pool with the new count.
    workers_.reset();
}

void SoftRaster::Draw(const RenderFrame& frame, const RasterTarget& canvas, const Textures& textures) {
    if (!canvas.pixels || canvas.width <= 0 || canvas.height <= 0) return;
    // Counted before Compile, so copies used now are stamped with this frame and Trim sees them as
    // unused for 0 frames.
    ++frame_;
    if (!workers_) workers_ = std::make_unique<DrawWorkers>(threads_);
    workers_->Prepare();  // they wake while the work list is made
    Compile(frame, canvas, textures);
    // More bands than threads, so a thread that drew an easy band takes another.
    const int bands = threads_ == 1 ? 1 : std::min(canvas.height, threads_ * 4);
    // Neighbouring bands compute their shared edge with the same formula, so no row is missed or
    // drawn twice. A height of 1080 with 4 threads gives 16 bands, the first two covering rows 0
    // to 66 and 67 to 134.
    workers_->Run(bands, [&](int b) { DrawBand(canvas, canvas.height * b / bands, canvas.height * (b + 1) / bands); });
    Trim();
}

void SoftRaster::Compile(const RenderFrame& frame, const RasterTarget& canvas, const Textures& textures) {
    ops_.clear();
    triangles_.clear();
    // Pixels per frame unit: a frame 1920 wide on a canvas of 960 gives 0.5. A frame without a
    // size is drawn unscaled.
    const float kx = frame.size.x > 0 ? static_cast<float>(canvas.width) / frame.size.x : 1.0f;
    const float ky = frame.size.y > 0 ? static_cast<float>(canvas.height) / frame.size.y : 1.0f;
    vertices_ = frame.vertices.data();
    // At scale 1 the frame's own vertices are read in place; otherwise a scaled copy is used, and
    // the frame itself is never changed.
    if (kx != 1.0f || ky != 1.0f) {
        scaled_ = frame.vertices;
        for (DrawVertex& v : scaled_) v.x *= kx, v.y *= ky;
        vertices_ = scaled_.data();
    }
    const int* indices = frame.indices.data();
    const PixelRect whole{0, 0, canvas.width, canvas.height};

    for (const RenderPass& pass : frame.passes) {
        const PixelRect viewport = Intersect(ToPixels(pass.viewport, kx, ky, canvas), whole);
        if (viewport.Empty()) continue;
        if (pass.clear) {
            Op op;
            op.kind = Kind::Fill;
            op.mode = Mode::Replace;
            op.clipX0 = op.x0 = viewport.x0, op.clipY0 = op.y0 = viewport.y0;
            op.clipX1 = op.x1 = viewport.x1, op.clipY1 = op.y1 = viewport.y1;
            op.color = ToRgba8(pass.clearColor);
            // Clearing leaves the canvas opaque whatever alpha the pass asks for.
            op.color.a = 255;
            ops_.push_back(op);
        }
        for (uint32_t c = 0; c < pass.commandCount; ++c) {
            const DrawCommand& cmd = frame.commands[pass.firstCommand + c];
            PixelRect clip = viewport;
            // A negative index means no clip beyond the viewport.
            if (cmd.clip >= 0)
                clip = Intersect(clip, ToPixels(frame.clips[static_cast<std::size_t>(cmd.clip)], kx, ky, canvas));
            if (clip.Empty()) continue;
            const SoftImage* image = nullptr;
            if (cmd.texture) {
                image = textures(cmd.texture);
                // A command whose image is missing or empty is left out, not drawn as a flat
                // colour.
                if (!image || image->Empty()) continue;
            }
            Op base;
            base.mode = cmd.blend == BlendMode::Additive ? Mode::Add : Mode::Over;
            base.clipX0 = clip.x0, base.clipY0 = clip.y0, base.clipX1 = clip.x1, base.clipY1 = clip.y1;
            const int* idx = indices + cmd.firstIndex;
            const int count = static_cast<int>(cmd.indexCount), vertexCount = static_cast<int>(cmd.vertexCount);
            // Runs of triangles that are not upright quads are drawn as triangles, in order.
            int runStart = 0;
            auto flush = [&](int end) {
                if (end <= runStart) return;
                Op op = base;
                op.kind = Kind::Triangles;
                op.image = image;
                SetUpTriangles(op, vertices_ + cmd.firstVertex, cmd.vertexCount, idx + runStart, end - runStart);
                if (op.triangleCount > 0) ops_.push_back(op);
            };
            for (int i = 0; i + 6 <= count; i += 6) {
                if (!IsQuad(idx + i, vertexCount)) continue;
                const DrawVertex* quad = vertices_ + cmd.firstVertex + idx[i];
                flush(i);
                if (CompileQuad(quad, cmd.texture, image, base)) runStart = i + 6;
            }
            flush(count);
        }
    }
}

// True means the quad is dealt with, even if nothing of it shows; false leaves it to be drawn as
// triangles. `q` is already in output pixels.
bool SoftRaster::CompileQuad(const DrawVertex* q, TextureId texture, const SoftImage* image, const Op& base) {
    // Corners are compared exactly. Scaling keeps equal coordinates equal, so an upright quad
    // remains one.
    const bool upright = q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x;
    const bool flat = SameColor(q[0].color, q[1].color) && SameColor(q[0].color, q[2].color) &&
                      SameColor(q[0].color, q[3].color);
    // Requires the texture's axes to run along the quad's: mirrored is fine, turned by a quarter
    // is not.
    const bool straight = q[0].v == q[1].v && q[1].u == q[2].u && q[2].v == q[3].v && q[3].u == q[0].u;
    if (!upright || !flat || !straight) return false;
    if (q[0].color.a == 0) return true;  // draws nothing
    const float x0 = std::min(q[0].x, q[2].x), x1 = std::max(q[0].x, q[2].x);
    const float y0 = std::min(q[0].y, q[2].y), y1 = std::max(q[0].y, q[2].y);
    // Each edge snaps down to a pixel boundary on its own, so quads that share an edge (the
    // tiles of a sheet) meet without a gap or an overlap; the slack forgives float noise.
    Op op = base;
    op.x0 = SnapEdge(x0), op.x1 = SnapEdge(x1);
    op.y0 = SnapEdge(y0), op.y1 = SnapEdge(y1);
    const int w = op.x1 - op.x0, h = op.y1 - op.y0;
    if (w <= 0 || h <= 0) return true;
    // Tested before the cache is asked, so a quad out of sight never costs a resampling.
    if (op.x1 <= op.clipX0 || op.x0 >= op.clipX1 || op.y1 <= op.clipY0 || op.y0 >= op.clipY1) return true;
    op.color = q[0].color;
    if (!image) {
        op.kind = Kind::Fill;
        ops_.push_back(op);
        return true;
    }
    // Which texture corner lands on the top left decides the mirroring.
    const DrawVertex* topLeft = nullptr;
    const DrawVertex* bottomRight = nullptr;
    for (int k = 0; k < 4; ++k) {
        if (q[k].x == x0 && q[k].y == y0) topLeft = &q[k];
        if (q[k].x == x1 && q[k].y == y1) bottomRight = &q[k];
    }
    if (!topLeft || !bottomRight) return false;
    const bool mirrorX = topLeft->u > bottomRight->u, mirrorY = topLeft->v > bottomRight->v;
    const float u0 = std::min(topLeft->u, bottomRight->u), u1 = std::max(topLeft->u, bottomRight->u);
    const float v0 = std::min(topLeft->v, bottomRight->v), v1 = std::max(topLeft->v, bottomRight->v);
    // Texture coordinates outside 0..1 would need repeating or clamping, which a copy cannot do.
    // Written as a negation so that a NaN is refused too.
    if (!(u0 >= 0 && u1 <= 1 && v0 >= 0 && v1 <= 1 && u1 > u0 && v1 > v0)) return false;
    // The whole image is resampled at the scale this part is drawn at, and the part copied out
    // of it: the tiles of a scrolling sheet then share one copy however far they scrolled. A
    // whole image is resampled to the pixels it covers. One too large to keep is drawn as
    // triangles, which sample it where it shows.
    const float fullX = u0 == 0 && u1 == 1 ? static_cast<float>(w) : std::round((x1 - x0) / (u1 - u0));
    const float fullY = v0 == 0 && v1 == 1 ? static_cast<float>(h) : std::round((y1 - y0) / (v1 - v0));
    // Checked while still a float, before a huge value reaches the conversion to int.
    if (!(fullX <= kMaxCopySide && fullY <= kMaxCopySide)) return false;
    // Never smaller than the quad, so the clamps below have a valid range and reading w x h pixels
    // stays inside the copy.
    const int fullW = std::max(w, static_cast<int>(fullX)), fullH = std::max(h, static_cast<int>(fullY));
    const int left = static_cast<int>(std::lround(u0 * fullW)), top = static_cast<int>(std::lround(v0 * fullH));
    // In a mirrored copy the part lies as far from the other side: with fullW 256, left 64 and w
    // 64 it starts at 256 - 64 - 64 = 128.
    op.srcX = std::clamp(mirrorX ? fullW - left - w : left, 0, fullW - w);
    op.srcY = std::clamp(mirrorY ? fullH - top - h : top, 0, fullH - h);
    op.image = Copy({texture, fullW, fullH, mirrorX, mirrorY}, *image);
    op.kind = Kind::Copy;
    ops_.push_back(op);
    return true;
}

// Finds or makes the copy and stamps it as used in this frame. The key has the texture's id but
// nothing of its pixels, so after an image changes Forget must be called, or the old copy is
// served. The pointer is good until the entry is erased.
const SoftImage* SoftRaster::Copy(const CopyKey& key, const SoftImage& source) {
    auto it = copies_.find(key);
    if (it == copies_.end()) {
        const TexelRect whole{0, 0, static_cast<float>(source.Width()), static_cast<float>(source.Height())};
        CachedCopy made{source.Resampled(whole, key.width, key.height, key.mirrorX, key.mirrorY), 0};
        ++resamplings_;
        copyBytes_ += made.image.Bytes();
        it = copies_.emplace(key, std::move(made)).first;
    }
    it->second.lastUsed = frame_;
    return &it->second.image;
}

void SoftRaster::Forget(TextureId texture) {
    // Starts at the lowest key the texture can have and walks while the id matches, which relies
    // on keys being ordered by texture first. Copies have sizes of at least 1, so none sorts
    // before this key.
    for (auto it = copies_.lower_bound(CopyKey{texture, 0, 0, false, false});
         it != copies_.end() && it->first.texture == texture;) {
        copyBytes_ -= it->second.image.Bytes();
        it = copies_.erase(it);
    }
}

void SoftRaster::Trim() {
    const bool over = copyBytes_ > kCopyBudgetBytes;
    // Under budget, the walk over the cache is made only on every 60th frame.
    if (!over && frame_ % 60 != 0) return;
    for (auto it = copies_.begin(); it != copies_.end();) {
        const uint64_t unused = frame_ - it->second.lastUsed;
        // Over budget, everything this frame did not use goes at once. Copies it did use stay,
        // even if they alone exceed the budget.
        if ((over && unused > 0) || unused > kCopyKeepFrames) {
            copyBytes_ -= it->second.image.Bytes();
            it = copies_.erase(it);
        } else {
            ++it;
        }
    }
}

// Bands may run side by side: the list is only read, and writes stay within rows bandY0 to bandY1
// - 1. Each band plays the whole list in order, so overlapping shapes stack the same way in all of
// them.
void SoftRaster::DrawBand(const RasterTarget& canvas, int bandY0, int bandY1) const {
    for (const Op& op : ops_) {
        const int cy0 = std::max(op.clipY0, bandY0), cy1 = std::min(op.clipY1, bandY1);
        if (cy0 >= cy1) continue;
        if (op.kind == Kind::Triangles) {
            DrawTriangles(canvas, op, cy0, cy1);
            continue;
        }
        const int x0 = std::max(op.x0, op.clipX0), x1 = std::min(op.x1, op.clipX1);
        const int y0 = std::max(op.y0, cy0), y1 = std::min(op.y1, cy1);
        if (x0 >= x1 || y0 >= y1) continue;
        const sp::Tint tint = sp::TintOf(op.color);
        const int n = x1 - x0;
        if (op.kind == Kind::Fill) {
            // Replace packs the colour as it is, its alpha already set to 255 by Compile; the
            // other modes need it premultiplied.
            const uint32_t solid = op.mode == Mode::Replace
                                       ? (uint32_t{op.color.a} << 24) | (uint32_t{op.color.r} << 16) |
                                             (uint32_t{op.color.g} << 8) | op.color.b
                                       : sp::Solid(tint);
            for (int y = y0; y < y1; ++y) {
                uint32_t* d = canvas.Row(y) + x0;
                if (op.mode == Mode::Replace || (solid >> 24) == 255)
                    std::fill(d, d + n, solid);
                else if (op.mode == Mode::Over)
                    softspans::OverSolid(d, solid, n);
                else
                    softspans::AddSolid(d, solid, n);
            }
            continue;
        }
        const bool white = tint.White();
        for (int y = y0; y < y1; ++y) {
            uint32_t* d = canvas.Row(y) + x0;
            // Offsets count from the quad's unclipped corner, so clipping does not shift the
            // image. A quad at x0 = -10 clipped at 0 starts reading 10 texels into its part.
            const uint32_t* s = op.image->Row(op.srcY + (y - op.y0)) + op.srcX + (x0 - op.x0);
            if (op.mode == Mode::Add) {
                if (white)
                    softspans::Add(d, s, n);
                else
                    softspans::AddTinted(d, s, n, tint);
            } else if (white && op.image->Opaque()) {
                // Over with an opaque, untinted texel yields that texel, so the row can be copied
                // whole. Additive drawing is sorted out before this, since there the pixel
                // underneath still counts.
                std::memcpy(d, s, static_cast<std::size_t>(n) * sizeof(uint32_t));
            } else if (white) {
                softspans::Over(d, s, n);
            } else {
                softspans::OverTinted(d, s, n, tint);
            }
        }
    }
}

}  // namespace engine
