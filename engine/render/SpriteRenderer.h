#pragma once
// Draws one SVG sprite, centred on its object, tinted by `color`. With `tiled` the sprite
// repeats over `size` in tiles of `tileSize` and the material's main-texture offset scrolls
// the tiles (scrolling backgrounds).
#include <string>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

class SpriteRenderer : public Renderer {
public:
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    Vec2 size;  // world units; 0 in one axis keeps the sprite's aspect; 0, 0 = nominal
    bool tiled = false;
    Vec2 tileSize;  // world units of one tile; 0, 0 = the sprite's nominal size

    /// The id under content/sprites/ without ".svg"; empty draws nothing. Written only through
    /// SetSprite (or an animation, which says so), so that per-frame paths compare a counter,
    /// never the name.
    const std::string& Sprite() const { return sprite_; }
    void SetSprite(std::string id) {
        sprite_ = std::move(id);
        ++spriteVersion_;
    }
    /// For the field registration: content and animations write the id through it.
    static std::string SpriteRenderer::*SpriteField() { return &SpriteRenderer::sprite_; }

    /// The drawn size in the object's own units (before its scale).
    Vec2 DrawSize() const;

    bool Bounds(Rect& out) const override;
    void Draw(FrameBuilder& out, const Camera& camera) override;

protected:
    void OnFieldWritten() override { ++spriteVersion_; }

private:
    std::string sprite_;
    uint32_t spriteVersion_ = 1;

    Vec2 DrawSize(const SpriteInfo* info) const;
    Vec2 TileSize(Vec2 drawSize) const;
    /// The catalogue entry of `sprite`, looked up again only when the id or catalogue changed.
    const SpriteInfo* Info() const;

    // Bounds of the last call and what they were made from: recomputed only when the
    // transform, the sprite (or catalogue) or the size moved.
    mutable Rect bounds_;
    mutable Vec2 boundsSize_;
    mutable const SpriteInfo* boundsInfo_ = nullptr;
    mutable const GameObject* boundsObject_ = nullptr;
    mutable uint64_t boundsTransform_ = 0;  // 0: none made yet (versions start at 1)
    mutable uint32_t boundsGeneration_ = 0;

    mutable uint32_t infoVersion_ = 0;  // of the sprite id the entry was found for
    mutable const SpriteInfo* info_ = nullptr;
    mutable const SpriteCatalog* infoCatalog_ = nullptr;
    mutable uint32_t infoGeneration_ = 0;
};

}  // namespace engine
