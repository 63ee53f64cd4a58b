#pragma once
// Where frames go. The SDL backend draws them with SDL_Renderer; the headless backend draws
// nothing, so the render system skips building frames for it.
//
/// Ownership: textures belong to the backend; a TextureId stays valid until ReleaseTexture or
/// the backend's end. Every call comes from the engine's thread.
#include <filesystem>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/TextBlock.h"

namespace engine {

class RenderBackend {
public:
    virtual ~RenderBackend() = default;

    /// False for a backend that shows nothing: no frame is built for it.
    virtual bool Draws() const = 0;
    /// Rasterises an SVG file at this pixel size; 0 with `error` set when it cannot.
    virtual TextureId CreateSpriteTexture(const std::filesystem::path& svg, int width, int height,
                                          std::string& error) = 0;
    /// A soft round dot (particles without a sprite).
    virtual TextureId DotTexture() = 0;
    /// A text block rendered to a texture (cached by the backend, so asking again for the same
    /// block is cheap); 0 when it cannot (the reason is logged once).
    virtual TextureId TextTexture(const TextBlock& block, int& width, int& height) = 0;
    /// The same for a block whose Key() the caller keeps (a label asks every frame; making the
    /// key each time would allocate).
    virtual TextureId KeyedTextTexture(const TextBlock& block, const std::string& key, int& width, int& height) {
        (void)key;
        return TextTexture(block, width, height);
    }
    virtual void ReleaseTexture(TextureId texture) = 0;
    /// Draws a frame (output pixels, the playfield).
    virtual void Submit(const RenderFrame& frame) = 0;
    /// Writes the last submitted frame as a PNG; false with `error` when it cannot.
    virtual bool Screenshot(const std::filesystem::path& file, std::string& error) = 0;
};

class HeadlessBackend final : public RenderBackend {
public:
    bool Draws() const override { return false; }
    TextureId CreateSpriteTexture(const std::filesystem::path&, int, int, std::string& error) override {
        error = "headless: no textures";
        return 0;
    }
    TextureId DotTexture() override { return 0; }
    TextureId TextTexture(const TextBlock&, int& width, int& height) override {
        width = height = 0;
        return 0;
    }
    void ReleaseTexture(TextureId) override {}
    void Submit(const RenderFrame&) override {}
    bool Screenshot(const std::filesystem::path&, std::string& error) override {
        error = "screenshots need a drawing backend (this run is headless)";
        return false;
    }
};

}  // namespace engine
