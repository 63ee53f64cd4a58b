#pragma once
// One frame's drawing as plain data: passes (one per camera, then the overlay), each a list of
// commands over shared vertex and index arrays. The frame builder fills it in draw order; a
// backend only replays it, so the headless build and the tests can inspect what would be drawn.
//
/// Vertex positions are output pixels with the origin at the top left (the backends' way);
/// callers of FrameBuilder give positions with the origin at the bottom left, like the engine.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class RenderBackend;
class SpriteCache;

/// A backend texture; 0 draws untextured (vertex colour only).
using TextureId = uint32_t;

struct DrawVertex {
    float x, y;
    Rgba8 color;
    float u, v;
};

struct DrawCommand {
    TextureId texture = 0;
    BlendMode blend = BlendMode::Alpha;
    int clip = -1;  // index into RenderFrame::clips, or none
    uint32_t firstVertex = 0;
    uint32_t vertexCount = 0;
    uint32_t firstIndex = 0;  // its indices count from its first vertex
    uint32_t indexCount = 0;
};

struct RenderPass {
    Rect viewport;  // output pixels, origin top left; drawing is clipped to it
    bool clear = false;
    Color clearColor = Color::Black();
    uint32_t firstCommand = 0;
    uint32_t commandCount = 0;
};

struct RenderFrame {
    Vec2 size;  // output pixels
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<DrawCommand> commands;
    std::vector<RenderPass> passes;
    std::vector<Rect> clips;  // output pixels, origin top left

    void Clear() {
        vertices.clear();
        indices.clear();
        commands.clear();
        passes.clear();
        clips.clear();
    }
};

/// Appends geometry to a frame; consecutive draws with the same texture, blend and clip share
/// one command, so a backend makes few calls.
class FrameBuilder {
public:
    FrameBuilder(RenderFrame& frame, SpriteCache* sprites) : frame_(frame), sprites_(sprites) {}

    RenderFrame& Frame() { return frame_; }
    /// Sprite texture for drawing at about this many pixels (0 when headless or missing).
    TextureId Sprite(const std::string& id, float pixelWidth, float pixelHeight);
    SpriteCache* Sprites() const { return sprites_; }

    void BeginPass(Rect viewportBottomLeft, bool clear, Color clearColor);
    /// Clip rectangle in pixels (origin bottom left) for what follows; nullopt removes it.
    void SetClip(std::optional<Rect> clip);

    /// A quad with corners in order lower-left, lower-right, upper-right, upper-left.
    void Quad(TextureId texture, BlendMode blend, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Rgba8 color);
    /// Triangles over `vertices` (positions with the origin bottom left), indexed from 0.
    void Triangles(TextureId texture, BlendMode blend, const DrawVertex* vertices, std::size_t vertexCount,
                   const int* indices, std::size_t indexCount);

private:
    /// The command the next geometry joins; returns the index its first new vertex will have.
    int Join(TextureId texture, BlendMode blend, std::size_t vertexCount, std::size_t indexCount);

    RenderFrame& frame_;
    SpriteCache* sprites_;
    int clip_ = -1;
};

}  // namespace engine
