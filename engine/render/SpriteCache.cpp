#include "engine/render/SpriteCache.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/render/RenderBackend.h"

namespace engine {

SpriteCache::~SpriteCache() { ReleaseAll(); }

void SpriteCache::ReleaseAll() {
    for (auto& [key, texture] : textures_)
        if (texture) backend_.ReleaseTexture(texture);
    textures_.clear();
    if (dot_) backend_.ReleaseTexture(dot_);
    dot_ = 0;
    dotMade_ = false;
}

int SpriteCache::Bucket(float pixels) {
    const float clamped = std::clamp(pixels, static_cast<float>(kMinPixels), static_cast<float>(kMaxPixels));
    // Buckets are centred on whole quarter octaves, so round sizes (16, 32, 64 pixels) sit in
    // a bucket's middle, not on an edge where a small wobble would switch textures.
    return static_cast<int>(std::lround(4.0f * std::log2(clamped)));
}

int SpriteCache::BucketPixels(int bucket) {
    // The bucket's upper edge: a sprite is never rasterised smaller than it is drawn.
    return std::min(kMaxPixels, static_cast<int>(std::ceil(std::exp2((bucket + 0.5f) / 4.0f))));
}

TextureId SpriteCache::Dot() {
    if (!dotMade_) {
        dot_ = backend_.DotTexture();
        dotMade_ = true;
    }
    return dot_;
}

TextureId SpriteCache::Texture(std::string_view id, float pixelWidth, float pixelHeight) {
    const SpriteInfo* info = catalog_.Find(id);
    if (!info) return 0;
    // The larger side picks the bucket; the other follows the file's own shape.
    const bool wide = info->nominalPixels.x >= info->nominalPixels.y;
    const float aspect = info->Aspect();
    const float major = wide ? std::max(std::fabs(pixelWidth), std::fabs(pixelHeight) * aspect)
                             : std::max(std::fabs(pixelHeight), std::fabs(pixelWidth) / aspect);
    const int bucket = Bucket(major);
    if (auto it = textures_.find(std::make_pair(id, bucket)); it != textures_.end()) return it->second;

    const int size = BucketPixels(bucket);
    const int w = wide ? size : std::max(1, static_cast<int>(std::lround(size * aspect)));
    const int h = wide ? std::max(1, static_cast<int>(std::lround(size / aspect))) : size;
    std::string error;
    ++rasterisations_;
    const TextureId texture = backend_.CreateSpriteTexture(info->file, w, h, error);
    if (!texture) Log("Sprite: cannot rasterise '", id, "' at ", w, "x", h, ": ", error);
    textures_.emplace(std::make_pair(std::string(id), bucket), texture);  // a failure is remembered too
    return texture;
}

}  // namespace engine
