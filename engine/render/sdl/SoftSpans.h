#pragma once
// Runs of pixels, the compositor's inner loops: four pixels at a time where the CPU has SSE2
// (every x86-64), one at a time elsewhere. Both compute exactly what SoftPixels.h does per pixel.
#include <cstdint>

#include "engine/render/sdl/SoftPixels.h"

namespace engine::softspans {

/// d[i] = Over(d[i], s[i]), s premultiplied.
void Over(uint32_t* d, const uint32_t* s, int n);
/// d[i] = Over(d[i], Apply(s[i], tint)).
void OverTinted(uint32_t* d, const uint32_t* s, int n, const softpixels::Tint& tint);
/// d[i] = Add(d[i], s[i]) and the tinted form.
void Add(uint32_t* d, const uint32_t* s, int n);
void AddTinted(uint32_t* d, const uint32_t* s, int n, const softpixels::Tint& tint);
/// One premultiplied colour over or added to every pixel.
void OverSolid(uint32_t* d, uint32_t solid, int n);
void AddSolid(uint32_t* d, uint32_t solid, int n);

}  // namespace engine::softspans
