#pragma once
// Sprite textures by (sprite, size bucket): a sprite is rasterised at about the pixel size it
// is drawn at, once per bucket, never per frame. Buckets step by a quarter octave (a sprite
// drawn anywhere from 59 to 70 pixels wide shares one 70-pixel texture).
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/render/RenderFrame.h"
#include "engine/render/SpriteCatalog.h"

namespace engine {

class RenderBackend;

class SpriteCache {
public:
    static constexpr int kMinPixels = 4;
    static constexpr int kMaxPixels = 4096;

    SpriteCache(SpriteCatalog& catalog, RenderBackend& backend) : catalog_(catalog), backend_(backend) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    /// The texture of `id` for drawing at about this size; 0 when the sprite is missing or cannot
    /// be rasterised (logged once).
    TextureId Texture(std::string_view id, float pixelWidth, float pixelHeight);
    /// The backend's soft dot, made once.
    TextureId Dot();
    SpriteCatalog& Catalog() { return catalog_; }

    /// The bucket of a pixel extent, and the extent a bucket rasterises at.
    static int Bucket(float pixels);
    static int BucketPixels(int bucket);

    /// How many times a sprite was rasterised (cache misses that reached the backend).
    uint64_t Rasterisations() const { return rasterisations_; }
    void ReleaseAll();

private:
    SpriteCatalog& catalog_;
    RenderBackend& backend_;
    // By sprite id, then size bucket; found by a string_view, so a frame's lookups allocate
    // nothing.
    struct KeyLess {
        using is_transparent = void;
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const std::string_view x(a.first), y(b.first);
            return x != y ? x < y : a.second < b.second;
        }
    };
    std::map<std::pair<std::string, int>, TextureId, KeyLess> textures_;
    uint64_t rasterisations_ = 0;
    TextureId dot_ = 0;
    bool dotMade_ = false;
};

}  // namespace engine
