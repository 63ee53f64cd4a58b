/*
 * Packs passes, clip rectangles and geometry into the flat arrays of a RenderFrame, flipping y
 * from a bottom-left to a top-left origin on the way. Quad and Triangles first call Join, which
 * extends the last command or opens a new one, and then append exactly the vertices and indices
 * they announced. BeginPass and SetClip set the state that Join compares, so they must come before
 * the geometry they apply to.
 */
#include "engine/render/RenderFrame.h"

#include "engine/render/SpriteCache.h"

namespace engine {

TextureId FrameBuilder::Sprite(const std::string& id, float pixelWidth, float pixelHeight) {
    if (!sprites_) return 0;
    return id.empty() ? sprites_->Dot() : sprites_->Texture(id, pixelWidth, pixelHeight);
}

void FrameBuilder::BeginPass(Rect viewport, bool clear, Color clearColor) {
    RenderPass pass;
    // The rectangle's top edge becomes its y: in a frame 600 high, y 100 with height 200 gives 600
    // - 300 = 300.
    pass.viewport = {viewport.x, frame_.size.y - viewport.YMax(), viewport.w, viewport.h};
    pass.clear = clear;
    pass.clearColor = clearColor;
    pass.firstCommand = static_cast<uint32_t>(frame_.commands.size());
    frame_.passes.push_back(pass);
    // A clip never carries over into the next pass.
    clip_ = -1;
}

void FrameBuilder::SetClip(std::optional<Rect> clip) {
    if (!clip) {
        clip_ = -1;
        return;
    }
    // Each call adds an entry, so setting an equal rectangle again still starts a new command.
    frame_.clips.push_back({clip->x, frame_.size.y - clip->YMax(), clip->w, clip->h});
    clip_ = static_cast<int>(frame_.clips.size()) - 1;
}

// Must run before the caller appends, because a new command records the current array sizes as its
// start.
int FrameBuilder::Join(TextureId texture, BlendMode blend, std::size_t vertexCount, std::size_t indexCount) {
    if (frame_.passes.empty()) BeginPass({0, 0, frame_.size.x, frame_.size.y}, false, Color::Clear());
    RenderPass& pass = frame_.passes.back();
    // Each command owns a run of vertices: a backend hands SDL only that run, never the frame's.
    if (pass.commandCount > 0) {
        DrawCommand& last = frame_.commands.back();
        if (last.texture == texture && last.blend == blend && last.clip == clip_) {
            // Indices count from the command's own first vertex: a second quad joining the first
            // gets base 4 and indices 4, 5, 6, 4, 6, 7.
            const int base = static_cast<int>(last.vertexCount);
            last.vertexCount += static_cast<uint32_t>(vertexCount);
            last.indexCount += static_cast<uint32_t>(indexCount);
            return base;
        }
    }
    frame_.commands.push_back(DrawCommand{
        texture, blend, clip_, static_cast<uint32_t>(frame_.vertices.size()), static_cast<uint32_t>(vertexCount),
        static_cast<uint32_t>(frame_.indices.size()), static_cast<uint32_t>(indexCount)});
    pass.commandCount++;
    return 0;
}

void FrameBuilder::Quad(TextureId texture, BlendMode blend, const Vec2 (&corners)[4], const Vec2 (&uvs)[4],
                        Rgba8 color) {
    // Returns before Join, which would otherwise count vertices that never arrive.
    if (color.a == 0) return;
    const int base = Join(texture, blend, 4, 6);
    const float h = frame_.size.y;
    for (int i = 0; i < 4; ++i)
        frame_.vertices.push_back(DrawVertex{corners[i].x, h - corners[i].y, color, uvs[i].x, uvs[i].y});
    for (int i : {0, 1, 2, 0, 2, 3}) frame_.indices.push_back(base + i);
}

void FrameBuilder::Triangles(TextureId texture, BlendMode blend, const DrawVertex* vertices, std::size_t vertexCount,
                             const int* indices, std::size_t indexCount) {
    if (vertexCount == 0 || indexCount == 0) return;
    const int base = Join(texture, blend, vertexCount, indexCount);
    const float h = frame_.size.y;
    for (std::size_t i = 0; i < vertexCount; ++i) {
        DrawVertex v = vertices[i];
        // Flips a copy; the caller's array stays as it was.
        v.y = h - v.y;
        frame_.vertices.push_back(v);
    }
    for (std::size_t i = 0; i < indexCount; ++i) frame_.indices.push_back(base + indices[i]);
}

}  // namespace engine
