/*
 * Blends runs of premultiplied ARGB pixels into a destination row. With SSE2, each function takes
 * four pixels per step and hands the last zero to three to the scalar softpixels functions;
 * without it, those do the whole run. Both paths have to round alike, since where a run starts
 * decides which pixels fall in the tail.
 */
#include "engine/render/sdl/SoftSpans.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::softspans {

namespace sp = softpixels;

#if defined(__SSE2__)
namespace {
// x / 255 rounded in every 16-bit lane, for x up to 255 * 255.
inline __m128i Div255(__m128i x) {
    // Stays within 16 bits: 65025 + 128 + 254 = 65407. For example 200 * 128 = 25600 becomes
    // 25728, then (25728 + 100) >> 8 = 100.
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Every channel of four pixels times its factor / 255; `lo` and `hi` hold the factors of the
// first two and the last two pixels in 16-bit lanes, in memory order (b, g, r, a).
inline __m128i Scale(__m128i p, __m128i lo, __m128i hi) {
    // Bytes are widened to 16 bits because a product can reach 65025; with factors up to 255 the
    // low half kept by mullo is the whole product.
    const __m128i zero = _mm_setzero_si128();
    const __m128i l = Div255(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), lo));
    const __m128i h = Div255(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), hi));
    return _mm_packus_epi16(l, h);
}

// Four premultiplied pixels over four destination pixels.
inline __m128i Over4(__m128i d, __m128i s) {
    // The shift leaves each pixel's alpha alone in its 32-bit lane, so the subtraction gives 255 -
    // alpha.
    const __m128i inv = _mm_sub_epi32(_mm_set1_epi32(255), _mm_srli_epi32(s, 24));
    // Each pixel's 255 - alpha in all four of its 16-bit lanes.
    const __m128i inv16 = _mm_packs_epi32(inv, inv);         // i0 i1 i2 i3 i0 i1 i2 i3
    const __m128i pairs = _mm_unpacklo_epi16(inv16, inv16);  // i0 i0 i1 i1 i2 i2 i3 i3
    // The plain byte add cannot wrap while `s` is premultiplied: a channel is at most alpha and
    // the scaled destination at most 255 - alpha. With alpha 128 over white, 128 + 127 = 255. A
    // channel above its alpha could overflow.
    return _mm_add_epi8(s, Scale(d, _mm_unpacklo_epi32(pairs, pairs), _mm_unpackhi_epi32(pairs, pairs)));
}

// The b, g, r, a factors appear twice, once for each pixel in a half register, so one result
// serves as both `lo` and `hi` in Scale.
inline __m128i TintFactors(const sp::Tint& t) {
    return _mm_setr_epi16(static_cast<short>(t.b), static_cast<short>(t.g), static_cast<short>(t.r),
                          static_cast<short>(t.a), static_cast<short>(t.b), static_cast<short>(t.g),
                          static_cast<short>(t.r), static_cast<short>(t.a));
}

// Unaligned access, because a run may begin at any pixel of a row.
inline __m128i Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
inline void Store(uint32_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// Clears the source alpha before an additive blend, so the destination's alpha stays as it was.
const __m128i kColour = _mm_set1_epi32(0x00ffffff);
}  // namespace

void Over(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; i + 4 <= n; i += 4) {
        const __m128i sv = Load(s + i);
        const __m128i a = _mm_and_si128(sv, alpha);
        const int opaque = _mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha));
        // Four opaque pixels replace the destination outright: 255 - alpha is 0, so nothing of it
        // would remain.
        if (opaque == 0xffff) {
            Store(d + i, sv);
            continue;
        }
        // Four premultiplied pixels of zero alpha are all zero, and blending them would give back
        // the destination unchanged.
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xffff) continue;
        Store(d + i, Over4(Load(d + i), sv));
    }
    for (; i < n; ++i) d[i] = sp::Over(d[i], s[i]);
}

void OverTinted(uint32_t* d, const uint32_t* s, int n, const sp::Tint& tint) {
    int i = 0;
    const __m128i f = TintFactors(tint);
    for (; i + 4 <= n; i += 4) Store(d + i, Over4(Load(d + i), Scale(Load(s + i), f, f)));
    for (; i < n; ++i) d[i] = sp::Over(d[i], sp::Apply(s[i], tint));
}

void Add(uint32_t* d, const uint32_t* s, int n) {
    int i = 0;
    // The add saturates per byte: 200 + 100 stops at 255 and never carries into the next channel.
    for (; i + 4 <= n; i += 4) Store(d + i, _mm_adds_epu8(Load(d + i), _mm_and_si128(Load(s + i), kColour)));
    for (; i < n; ++i) d[i] = sp::Add(d[i], s[i]);
}

void AddTinted(uint32_t* d, const uint32_t* s, int n, const sp::Tint& tint) {
    int i = 0;
    const __m128i f = TintFactors(tint);
    // The tint's alpha is masked off with the pixel's, so any fading has to be in its colour
    // factors already.
    for (; i + 4 <= n; i += 4)
        Store(d + i, _mm_adds_epu8(Load(d + i), _mm_and_si128(Scale(Load(s + i), f, f), kColour)));
    for (; i < n; ++i) d[i] = sp::Add(d[i], sp::Apply(s[i], tint));
}

void OverSolid(uint32_t* d, uint32_t solid, int n) {
    int i = 0;
    const __m128i sv = _mm_set1_epi32(static_cast<int>(solid));
    for (; i + 4 <= n; i += 4) Store(d + i, Over4(Load(d + i), sv));
    for (; i < n; ++i) d[i] = sp::Over(d[i], solid);
}

void AddSolid(uint32_t* d, uint32_t solid, int n) {
    int i = 0;
    const __m128i sv = _mm_and_si128(_mm_set1_epi32(static_cast<int>(solid)), kColour);
    for (; i + 4 <= n; i += 4) Store(d + i, _mm_adds_epu8(Load(d + i), sv));
    for (; i < n; ++i) d[i] = sp::Add(d[i], solid);
}

#else

void Over(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = sp::Over(d[i], s[i]);
}
void OverTinted(uint32_t* d, const uint32_t* s, int n, const sp::Tint& tint) {
    for (int i = 0; i < n; ++i) d[i] = sp::Over(d[i], sp::Apply(s[i], tint));
}
void Add(uint32_t* d, const uint32_t* s, int n) {
    for (int i = 0; i < n; ++i) d[i] = sp::Add(d[i], s[i]);
}
void AddTinted(uint32_t* d, const uint32_t* s, int n, const sp::Tint& tint) {
    for (int i = 0; i < n; ++i) d[i] = sp::Add(d[i], sp::Apply(s[i], tint));
}
void OverSolid(uint32_t* d, uint32_t solid, int n) {
    for (int i = 0; i < n; ++i) d[i] = sp::Over(d[i], solid);
}
void AddSolid(uint32_t* d, uint32_t solid, int n) {
    for (int i = 0; i < n; ++i) d[i] = sp::Add(d[i], solid);
}

#endif

}  // namespace engine::softspans
