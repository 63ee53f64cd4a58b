/*
 * Holds the images the compositor draws from and filters them. FromSurface brings in a surface as
 * premultiplied ARGB; Resampled makes a scaled copy and Sample reads one filtered texel. Both turn
 * a coordinate into two neighbouring texels and a weight with TapAt, and blend four texels with
 * Mix4. Code that writes pixels has to call UpdateOpaque afterwards, as the opaque flag is stored
 * and not worked out on reading.
 */
#include "engine/render/sdl/SoftImage.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// One texel coordinate of a filter tap: the two texels it falls between and the weight (0..256)
// of the second, clamped to [lo, hi].
struct Tap {
    int i0, i1;
    uint32_t w;
};
// Here t counts from texel centres: 3.25 gives texels 3 and 4 with weight 64. Below `lo` both
// texels become `lo`, and past `hi` both become `hi`, so the weight no longer matters there.
Tap TapAt(float t, int lo, int hi) {
    const float f = std::floor(t);
    int i0 = static_cast<int>(f);
    uint32_t w = static_cast<uint32_t>(std::lround((t - f) * 256.0f));
    // A fraction such as 0.999 rounds up to 256, which is the next texel with no weight on its
    // neighbour.
    if (w >= 256) ++i0, w = 0;
    int i1 = i0 + 1;
    if (i0 < lo) i0 = i1 = lo, w = 0;
    if (i1 > hi) i1 = hi;
    if (i0 > hi) i0 = hi;
    return {i0, i1, w};
}

// The four weights sum to 65536, so 255 in every corner stays 255 and the sum fits in 32 bits.
// With fx = 64 and fy = 0, channels 100 and 200 give 125.
uint32_t Mix4(uint32_t c00, uint32_t c10, uint32_t c01, uint32_t c11, uint32_t fx, uint32_t fy) {
    const uint32_t w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const uint32_t v = ((c00 >> shift) & 255) * w00 + ((c10 >> shift) & 255) * w10 + ((c01 >> shift) & 255) * w01 +
                           ((c11 >> shift) & 255) * w11;
        out |= ((v + 32768) >> 16) << shift;
    }
    return out;
}
}  // namespace

uint32_t Premultiply(uint32_t argb) {
    const uint32_t a = argb >> 24;
    if (a == 255) return argb;
    // Colour hidden under zero alpha is dropped, so it cannot leak in when filtering.
    if (a == 0) return 0;
    auto mul = [a](uint32_t c) {
        // Rounded division by 255 without dividing: c = 200 and a = 128 give 25728, then 25828 >>
        // 8 = 100.
        const uint32_t v = c * a + 128;
        return (v + (v >> 8)) >> 8;
    };
    return (a << 24) | (mul((argb >> 16) & 255) << 16) | (mul((argb >> 8) & 255) << 8) | mul(argb & 255);
}

SoftImage SoftImage::FromSurface(SDL_Surface* surface) {
    if (!surface || surface->w <= 0 || surface->h <= 0) return {};
    SDL_Surface* argb = surface->format->format == SDL_PIXELFORMAT_ARGB8888
                            ? surface
                            : SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!argb) return {};
    SoftImage image(argb->w, argb->h);
    SDL_LockSurface(argb);
    for (int y = 0; y < argb->h; ++y) {
        // Surface rows may be padded, so they are stepped by pitch; the image's own rows are
        // packed.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                            y * argb->pitch);
        uint32_t* dst = image.Row(y);
        for (int x = 0; x < argb->w; ++x) dst[x] = Premultiply(src[x]);
    }
    SDL_UnlockSurface(argb);
    // Only a converted surface is freed; the caller keeps its own.
    if (argb != surface) SDL_FreeSurface(argb);
    image.UpdateOpaque();
    return image;
}

void SoftImage::UpdateOpaque() {
    opaque_ = !pixels_.empty() &&
              std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 255; });
}

SoftImage SoftImage::Resampled(const TexelRect& part, int width, int height, bool mirrorX, bool mirrorY) const {
    if (Empty() || width <= 0 || height <= 0) return {};
    SoftImage out(width, height);
    // The texels the part touches; taps never reach outside them, so a tile never bleeds into
    // the next one on the sheet.
    const float px0 = std::min(part.x0, part.x1), px1 = std::max(part.x0, part.x1);
    const float py0 = std::min(part.y0, part.y1), py1 = std::max(part.y0, part.y1);
    // The slack stops float noise from taking in a neighbour: an edge at 16.0004 still ends at
    // texel 15.
    const int loX = std::clamp(static_cast<int>(std::floor(px0 + 1e-3f)), 0, width_ - 1);
    const int hiX = std::clamp(static_cast<int>(std::ceil(px1 - 1e-3f)) - 1, loX, width_ - 1);
    const int loY = std::clamp(static_cast<int>(std::floor(py0 + 1e-3f)), 0, height_ - 1);
    const int hiY = std::clamp(static_cast<int>(std::ceil(py1 - 1e-3f)) - 1, loY, height_ - 1);
    const float sx = (px1 - px0) / width, sy = (py1 - py0) / height;
    // Column taps are the same for every row, so they are worked out once.
    std::vector<Tap> columns(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x) {
        const int from = mirrorX ? width - 1 - x : x;
        // Maps pixel centres to texel centres. At equal size the step is 1 and every weight 0, a
        // plain copy; four texels on eight pixels put pixel 1 at 0.25.
        columns[static_cast<std::size_t>(x)] = TapAt(px0 + (from + 0.5f) * sx - 0.5f, loX, hiX);
    }
    for (int y = 0; y < height; ++y) {
        const Tap row = TapAt(py0 + ((mirrorY ? height - 1 - y : y) + 0.5f) * sy - 0.5f, loY, hiY);
        const uint32_t* r0 = Row(row.i0);
        const uint32_t* r1 = Row(row.i1);
        uint32_t* dst = out.Row(y);
        for (int x = 0; x < width; ++x) {
            const Tap& c = columns[static_cast<std::size_t>(x)];
            dst[x] = Mix4(r0[c.i0], r0[c.i1], r1[c.i0], r1[c.i1], c.w, row.w);
        }
    }
    out.UpdateOpaque();
    return out;
}

uint32_t SoftImage::Sample(float u, float v) const {
    if (Empty()) return 0;
    // Texel centres lie at halves, so u = 0.5 reads texel 0 alone.
    const Tap cx = TapAt(u - 0.5f, 0, width_ - 1), cy = TapAt(v - 0.5f, 0, height_ - 1);
    const uint32_t* r0 = Row(cy.i0);
    const uint32_t* r1 = Row(cy.i1);
    return Mix4(r0[cx.i0], r0[cx.i1], r1[cx.i0], r1[cx.i1], cx.w, cy.w);
}

}  // namespace engine
