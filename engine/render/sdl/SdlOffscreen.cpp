// Backends without a window, and which way a window's renderer draws best.
#include <SDL.h>

#include <cstring>
#include <string>

#include "engine/render/sdl/SdlBackend.h"

namespace engine {

namespace {
// The GL implementation behind the current context, "" when there is none.
std::string GlRendererName() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    // The entry point is looked up at run time, so nothing here links against GL; the lookup may
    // give null.
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // glGetString answers for the current context, so it is asked only when there is one. No entry
    // point, no context or no name all end as "".
    const unsigned char* name = get && SDL_GL_GetCurrentContext() ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// The renderer and target of a hidden window on the offscreen video driver.
std::unique_ptr<SdlBackend> CreateAccelerated(int width, int height, std::string& error) {
    // The driver is asked for only while SDL's video starts: a window made later in the
    // process must not land on it.
    const char* before = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // Copied because the pointer from SDL_GetHint may not outlive the changes to the hint below.
    // An unset hint and an empty one both become "", and then nothing is put back.
    const std::string saved = before ? before : "";
    // With video already running, SDL_InitSubSystem only adds a reference and the driver is
    // settled, so the hint is left alone.
    const bool starting = SDL_WasInit(SDL_INIT_VIDEO) == 0;
    if (starting) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const int rc = SDL_InitSubSystem(SDL_INIT_VIDEO);
    if (starting) {
        // Undone before rc is looked at, so a failed start gives the hint back too.
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (!saved.empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, saved.c_str());
    }
    if (rc != 0) {
        error = std::string("no offscreen video: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow("offscreen", 0, 0, width, height, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window
                                 ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                                 : nullptr;
    SDL_Texture* target = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                                       width, height)
                                   : nullptr;
    if (!target || SDL_SetRenderTarget(renderer, target) != 0) {
        // The message is read before the cleanup, whose own SDL calls could replace it. Each
        // handle exists only if the step before it worked, hence the null checks; they go in
        // reverse order of making, and the video reference taken above is given back last.
        error = std::string("no accelerated offscreen renderer: ") + SDL_GetError();
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    // The renderer leaves with `target` still set as its render target, which is how
    // CreateOffscreen finds it.
    return std::unique_ptr<SdlBackend>(new SdlBackend(renderer, FrameDrawing::Geometry));
}
}  // namespace

// Decides from the renderer's flags first, then its name, then the GL string. `why` is filled on
// every path.
FrameDrawing SdlBackend::SuggestedDrawing(SDL_Renderer* renderer, std::string& why) {
    SDL_RendererInfo info{};
    if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) {
        why = "an unknown renderer, showing frames the engine draws";
        return FrameDrawing::Software;
    }
    const std::string name = info.name ? info.name : "?";
    if (info.flags & SDL_RENDERER_SOFTWARE) {
        why = "SDL's software renderer, showing frames the engine draws";
        return FrameDrawing::Software;
    }
    // A prefix test, so "opengles2" is asked about its GL as well as "opengl".
    if (name.rfind("opengl", 0) == 0) {
        // This describes whichever context is current, so the renderer's own must be current when
        // this is called.
        const std::string gl = GlRendererName();
        // A GL that runs on the CPU pays per draw call; the compositor is faster there.
        for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
            if (gl.find(cpu) != std::string::npos) {
                why = name + " on " + gl + " (the CPU), showing frames the engine draws";
                return FrameDrawing::Software;
            }
        why = name + (gl.empty() ? "" : " on " + gl) + ", drawing the frames' triangles";
        return FrameDrawing::Geometry;
    }
    why = name + ", drawing the frames' triangles";
    return FrameDrawing::Geometry;
}

std::unique_ptr<SdlBackend> SdlBackend::CreateOffscreen(int width, int height, std::string& error,
                                                        OffscreenRenderer kind) {
    if (width <= 0 || height <= 0) {
        error = "an offscreen output needs a size";
        return nullptr;
    }
    if (kind == OffscreenRenderer::Accelerated) {
        auto backend = CreateAccelerated(width, height, error);
        if (!backend) return nullptr;
        // Window and target are read back from the renderer, so its render target must not change
        // between CreateAccelerated and here. The two flags record that the renderer and the video
        // reference belong to this backend.
        backend->ownWindow_ = SDL_RenderGetWindow(backend->renderer_);
        backend->target_ = SDL_GetRenderTarget(backend->renderer_);
        backend->ownsRenderer_ = true;
        backend->ownsVideo_ = true;
        return backend;
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) {
        error = std::string("cannot make an offscreen surface: ") + SDL_GetError();
        return nullptr;
    }
    // The software kind has no SDL renderer at all; its output is the surface handed over on the
    // next line.
    std::unique_ptr<SdlBackend> backend(new SdlBackend(nullptr, FrameDrawing::Software));
    backend->ownSurface_ = surface;
    return backend;
}

}  // namespace engine
