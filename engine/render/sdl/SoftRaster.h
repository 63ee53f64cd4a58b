#pragma once
// The software compositor: draws a RenderFrame into 32-bit ARGB memory, in horizontal bands
// spread over a few threads. Upright quads (sprites, particles, texts, tiles) are straight
// copies of a texture resampled once to the drawn size and kept; other triangles (lines,
// turned sprites) are filled pixel by pixel. Every pixel's value depends only on the frame,
// never on the band split, so any thread count draws the same picture.
//
/// Rounding, kept as SDL's software renderer drew before the compositor: each edge of an upright
/// quad snaps down to a pixel boundary (quads sharing an edge meet exactly); a triangle's corners
/// snap to whole pixels and it covers the pixels whose centres it contains, ties going to top and
/// left edges. Textures are filtered bilinearly, turned ones too.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/sdl/DrawWorkers.h"
#include "engine/render/sdl/SoftImage.h"

namespace engine {

/// Pixels to draw into: `pitch` counts pixels.
struct RasterTarget {
    uint32_t* pixels = nullptr;
    int pitch = 0, width = 0, height = 0;
    uint32_t* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * pitch; }
};

class SoftRaster {
public:
    using Textures = std::function<const SoftImage*(TextureId)>;

    explicit SoftRaster(int threads = DrawWorkers::Suggested(kMaxThreads));

    static constexpr int kMaxThreads = 8;
    /// Resampled copies stay while they fit this budget, else only those the last frame used.
    static constexpr std::size_t kCopyBudgetBytes = 24u << 20;
    /// And none outlives this many frames unused.
    static constexpr uint64_t kCopyKeepFrames = 300;
    /// Larger resampled copies are not made (the quad is drawn as triangles instead).
    static constexpr float kMaxCopySide = 4096;

    void SetThreads(int threads);
    int Threads() const { return threads_; }

    /// Draws `frame` over the canvas, stretched to it when its size differs.
    void Draw(const RenderFrame& frame, const RasterTarget& canvas, const Textures& textures);
    /// Drops the copies made from a texture that is going away.
    void Forget(TextureId texture);
    std::size_t CachedCopies() const { return copies_.size(); }
    /// Copies made so far (cache misses).
    uint64_t Resamplings() const { return resamplings_; }

private:
    enum class Kind : uint8_t { Fill, Copy, Triangles };
    enum class Mode : uint8_t { Replace, Over, Add };
    struct Op {
        Kind kind = Kind::Fill;
        Mode mode = Mode::Over;
        int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;             // Fill, Copy: the pixels covered
        int srcX = 0, srcY = 0;                         // Copy: where in the image they start
        Rgba8 color;                                    // Fill: the colour; Copy: the tint
        const SoftImage* image = nullptr;               // Copy: the resampled copy; Triangles: the texture
        uint32_t firstTriangle = 0, triangleCount = 0;  // Triangles: in triangles_
    };
    // A triangle set up once a frame for every band: its edges' functions A x + B y + C
    // (positive inside) and the pixels it may touch.
    struct Edge {
        float a = 0, b = 0, c = 0;
        float inverseA = 0;    // 1 / a, or 0
        bool topLeft = false;  // pixels exactly on it are inside
        float At(float x, float y) const { return a * x + b * y + c; }
        bool Inside(float w) const { return w > 0 || (w == 0 && topLeft); }
    };
    struct Triangle {
        DrawVertex v[3];
        Edge e[3];  // e[i] faces v[i]
        float inverseArea = 0;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool flat = false;  // one colour
    };
    struct CopyKey {
        TextureId texture;
        int width, height;
        bool mirrorX, mirrorY;
        auto Tie() const { return std::tie(texture, width, height, mirrorX, mirrorY); }
        bool operator<(const CopyKey& o) const { return Tie() < o.Tie(); }
    };
    struct CachedCopy {
        SoftImage image;
        uint64_t lastUsed = 0;
    };

    void Compile(const RenderFrame& frame, const RasterTarget& canvas, const Textures& textures);
    /// One command's upright quad as a copy or fill; false when it is not one.
    bool CompileQuad(const DrawVertex* quad, TextureId texture, const SoftImage* image, const Op& base);
    /// The image resampled as the key says, made once and kept.
    const SoftImage* Copy(const CopyKey& key, const SoftImage& source);
    void DrawBand(const RasterTarget& canvas, int y0, int y1) const;
    /// Appends the triangles of indices[0, count) (into `vertices`, of which there are
    /// `vertexCount`) that can touch the op's clip.
    void SetUpTriangles(Op& op, const DrawVertex* vertices, uint32_t vertexCount, const int* indices, int count);
    void DrawTriangles(const RasterTarget& canvas, const Op& op, int y0, int y1) const;
    void Trim();

    int threads_ = 1;
    std::unique_ptr<DrawWorkers> workers_;  // started by the first frame drawn
    std::vector<Op> ops_;
    std::vector<Triangle> triangles_;
    std::vector<DrawVertex> scaled_;        // the frame's vertices stretched to the canvas
    const DrawVertex* vertices_ = nullptr;  // this frame's, stretched or not
    std::map<CopyKey, CachedCopy> copies_;
    std::size_t copyBytes_ = 0;
    uint64_t frame_ = 0;
    uint64_t resamplings_ = 0;
};

}  // namespace engine
