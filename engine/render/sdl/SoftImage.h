#pragma once
// Pixels the software compositor draws from: 32-bit ARGB with the colour already multiplied by
// the alpha. Premultiplied texels filter without the dark fringe that straight alpha gets where
// an opaque edge meets transparent black, and they blend with one multiply a channel.
#include <SDL.h>

#include <cstdint>
#include <vector>

namespace engine {

/// A part of an image in texels (fractions allowed), as a quad's texture coordinates name it.
struct TexelRect {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const TexelRect&) const = default;
};

class SoftImage {
public:
    SoftImage() = default;
    SoftImage(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    /// A copy of any SDL surface, converted and premultiplied; empty when SDL cannot convert it.
    static SoftImage FromSurface(SDL_Surface* surface);

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Empty() const { return pixels_.empty(); }
    /// Every texel fully opaque: drawn untinted it replaces what is under it.
    bool Opaque() const { return opaque_; }
    const uint32_t* Row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    std::size_t Bytes() const { return pixels_.size() * sizeof(uint32_t); }

    /// `part` resampled (bilinear, clamped to the part's edges) to exactly width x height texels,
    /// mirrored as asked: a quad drawn this size is then a straight copy.
    SoftImage Resampled(const TexelRect& part, int width, int height, bool mirrorX, bool mirrorY) const;
    /// The filtered texel at texel coordinates (u, v) (0..width, 0..height), clamped at the edges.
    uint32_t Sample(float u, float v) const;

    /// Recomputes Opaque() after the pixels were written.
    void UpdateOpaque();

private:
    int width_ = 0, height_ = 0;
    std::vector<uint32_t> pixels_;
    bool opaque_ = false;
};

/// Straight-alpha ARGB to premultiplied, rounded.
uint32_t Premultiply(uint32_t argb);

}  // namespace engine
