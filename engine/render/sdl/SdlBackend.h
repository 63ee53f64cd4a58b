#pragma once
// Draws frames with SDL, one of two ways. Geometry: the SDL_Renderer draws the frame's
// triangles itself (a GPU behind it). Software: the engine's compositor (SoftRaster) draws the
// frame into memory on a few threads and the renderer, if any, only shows the finished picture;
// that is many times faster than SDL's software renderer and than a GL renderer running on the
// CPU (Mesa's llvmpipe), whose cost is per draw call. Offscreen (tests, benchmarks, screenshots
// without a display) is Software into a surface. Sprites are rasterised by SDL2_image's SVG
// loader at the size asked; texts go through SdlText and are kept by their block key until
// unused for a while.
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
#include "engine/render/sdl/SoftImage.h"
#include "engine/render/sdl/SoftRaster.h"

namespace engine {

enum class FrameDrawing { Geometry, Software };

/// What an offscreen backend draws with. Software: the compositor into a surface (needs nothing,
/// the same everywhere). Accelerated: an SDL GL renderer into a target texture of a hidden window
/// on SDL's offscreen video driver (EGL; Mesa's llvmpipe without a GPU), for measuring what a
/// window's GL renderer costs without a display. It starts SDL's video for as long as the
/// backend lives, which the app reads as "a window shows the run": the app never asks for it.
enum class OffscreenRenderer { Software, Accelerated };

class SdlBackend final : public RenderBackend {
public:
    /// Draws through `renderer` (not owned; it must outlive the backend).
    SdlBackend(SDL_Renderer* renderer, FrameDrawing drawing);
    /// A backend of its own renderer of this size; null with `error` when it cannot.
    static std::unique_ptr<SdlBackend> CreateOffscreen(int width, int height, std::string& error,
                                                       OffscreenRenderer kind = OffscreenRenderer::Software);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    /// The faster way for frames on this renderer, and in `why` what it is (for the log): the
    /// compositor unless the renderer is GL on a real GPU.
    static FrameDrawing SuggestedDrawing(SDL_Renderer* renderer, std::string& why);

    /// Where the playfield lies in the output, in output pixels (default: all of it).
    void SetPlayfield(SDL_Rect rect) { playfield_ = rect; }
    SDL_Rect Playfield() const;
    /// While suspended (a minimised window) frames are not drawn.
    void SetSuspended(bool suspended) { suspended_ = suspended; }
    SdlText& Text() { return text_; }
    SDL_Renderer* Renderer() const { return renderer_; }
    FrameDrawing Drawing() const { return drawing_; }
    /// The compositor's threads (Software drawing; the caller's thread counts).
    void SetDrawThreads(int threads) { raster_.SetThreads(threads); }
    const SoftRaster& Raster() const { return raster_; }

    bool Draws() const override { return true; }
    TextureId CreateSpriteTexture(const std::filesystem::path& svg, int width, int height, std::string& error) override;
    TextureId DotTexture() override;
    TextureId TextTexture(const TextBlock& block, int& width, int& height) override;
    TextureId KeyedTextTexture(const TextBlock& block, const std::string& key, int& width, int& height) override;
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
    struct Texture {
        SDL_Texture* sdl = nullptr;  // Geometry
        SoftImage soft;              // Software
    };
    /// A texture of the surface's pixels (not freed); 0 when the renderer cannot take it.
    TextureId Adopt(SDL_Surface* surface, std::string& error);
    void Draw(const RenderFrame& frame);
    void DrawGeometry(const RenderFrame& frame);
    void DrawSoftware(const RenderFrame& frame);
    /// The playfield's pixels as drawn: the compositor's canvas, or read back from the renderer.
    SDL_Surface* ReadPlayfield(std::string& error);

    SDL_Renderer* renderer_ = nullptr;
    FrameDrawing drawing_ = FrameDrawing::Software;
    SDL_Surface* ownSurface_ = nullptr;  // offscreen Software: the output itself
    SDL_Window* ownWindow_ = nullptr;    // offscreen Accelerated
    SDL_Texture* target_ = nullptr;      // offscreen Accelerated: what the renderer draws into
    bool ownsRenderer_ = false;
    bool ownsVideo_ = false;
    SDL_Surface* canvas_ = nullptr;  // window Software: the playfield, drawn by the compositor
    SDL_Texture* shown_ = nullptr;   // window Software: the canvas on its way to the window
    bool suspended_ = false;
    SDL_Rect playfield_{0, 0, 0, 0};
    SoftRaster raster_;
    std::unordered_map<TextureId, Texture> textures_;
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
