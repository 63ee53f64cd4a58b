#pragma once
// The per-pixel arithmetic of the software compositor, on premultiplied 32-bit ARGB. Division
// by 255 is rounded exactly, so an opaque texel over anything is that texel, a transparent one
// leaves the pixel as it was, and the alpha of an opaque canvas stays 255.
#include <cstdint>

#include "engine/render/RenderTypes.h"

namespace engine::softpixels {

/// A coordinate to whole pixels towards zero, kept far inside int (a broken frame may carry
/// huge or not-a-number positions; they land off the canvas).
inline int PixelInt(float v) {
    if (!(v > -1e6f)) return -1000000;
    if (!(v < 1e6f)) return 1000000;
    return static_cast<int>(v);
}

/// x / 255 rounded, for x up to 255 * 255, in both 16-bit halves of a word at once.
inline uint32_t Div255Pair(uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}

inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

/// Every channel of `p` times f / 255.
inline uint32_t Scale(uint32_t p, uint32_t f) {
    return Div255Pair((p & 0x00ff00ffu) * f) | (Div255Pair(((p >> 8) & 0x00ff00ffu) * f) << 8);
}

/// Source over destination; `s` premultiplied.
inline uint32_t Over(uint32_t d, uint32_t s) {
    const uint32_t a = s >> 24;
    if (a == 255) return s;
    if (a == 0) return d;
    return s + Scale(d, 255 - a);
}

/// Source colour added to the destination, saturating; the destination keeps its alpha.
inline uint32_t Add(uint32_t d, uint32_t s) {
    if ((s & 0x00ffffffu) == 0) return d;
    uint32_t out = d & 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        const uint32_t c = ((d >> shift) & 255) + ((s >> shift) & 255);
        out |= (c > 255 ? 255 : c) << shift;
    }
    return out;
}

/// A tint (straight alpha) as per-channel factors for premultiplied texels: colour times the
/// tint's colour and alpha, alpha times the tint's alpha.
struct Tint {
    uint32_t a = 255, r = 255, g = 255, b = 255;
    bool White() const { return (a & r & g & b) == 255; }
};
inline Tint TintOf(Rgba8 c) {
    return {c.a, Div255(uint32_t{c.r} * c.a), Div255(uint32_t{c.g} * c.a), Div255(uint32_t{c.b} * c.a)};
}
inline uint32_t Apply(uint32_t p, const Tint& t) {
    return (Div255((p >> 24) * t.a) << 24) | (Div255(((p >> 16) & 255) * t.r) << 16) |
           (Div255(((p >> 8) & 255) * t.g) << 8) | Div255((p & 255) * t.b);
}
/// The premultiplied pixel of a flat colour.
inline uint32_t Solid(const Tint& t) { return (t.a << 24) | (t.r << 16) | (t.g << 8) | t.b; }

}  // namespace engine::softpixels
