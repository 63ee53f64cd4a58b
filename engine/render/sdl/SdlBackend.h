#pragma once
// Draws frames with an SDL_Renderer: a window's renderer (the app) or a software renderer on a
// surface (offscreen: tests, benchmarks, screenshots without a display). Sprites are
// rasterised by SDL2_image's SVG loader at the size asked; texts go through SdlText and are
// kept by their block key until unused for a while.
//
/// The frame is drawn into the playfield rectangle of the output (letterboxing leaves black
/// bars around it). The backend does not present: the window front end does.
#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/RenderBackend.h"
#include "engine/render/sdl/SdlText.h"

namespace engine {

class SdlBackend final : public RenderBackend {
public:
    /// Draws through `renderer` (not owned; it must outlive the backend).
    explicit SdlBackend(SDL_Renderer* renderer);
    /// A software renderer on its own surface of this size; null with `error` when it cannot.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string& error);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// Where the playfield lies in the output, in output pixels (default: all of it).
    void SetPlayfield(SDL_Rect rect) { playfield_ = rect; }
    SDL_Rect Playfield() const;
    /// While suspended (a minimised window) frames are not drawn.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    SdlText& Text() { return text_; }
    SDL_Renderer* Renderer() const { return renderer_; }

    bool Draws() const override { return true; }
    TextureId CreateSpriteTexture(const std::filesystem::path& svg, int width, int height, std::string& error) override;
    TextureId DotTexture() override;
    TextureId TextTexture(const TextBlock& block, int& width, int& height) override;
    void ReleaseTexture(TextureId texture) override;
    void Submit(const RenderFrame& frame) override;
    bool Screenshot(const std::filesystem::path& file, std::string& error) override;

    /// Colour of one output pixel of the last frame (origin top left), for tests.
    bool ReadPixel(int x, int y, SDL_Color& out);
    uint64_t TextRenders() const { return textRenders_; }
    std::size_t LiveTextures() const { return textures_.size(); }

    /// Texts unused for this many frames are freed.
    static constexpr uint64_t kTextKeepFrames = 300;

private:
    TextureId Adopt(SDL_Texture* texture);
    void Draw(const RenderFrame& frame);
    void DrawBlits(SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount,
                   SDL_BlendMode blend);
    SDL_Surface* ReadPlayfield(std::string& error);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* ownSurface_ = nullptr;  // offscreen only
    bool ownsRenderer_ = false;
    bool software_ = false;
    bool suspended_ = false;
    SDL_Rect playfield_{0, 0, 0, 0};
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextId_ = 1;
    SdlText text_;
    struct CachedText {
        TextureId texture = 0;
        int width = 0, height = 0;
        uint64_t lastUsed = 0;
    };
    std::unordered_map<std::string, CachedText> texts_;
    std::set<std::string> reported_;
    uint64_t frameCount_ = 0;
    uint64_t textRenders_ = 0;
    const RenderFrame* last_ = nullptr;
};

}  // namespace engine
