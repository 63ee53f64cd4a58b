#include "app/frontend/SdlFrontend.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

#include "app/HeadlessFrontend.h"
#include "app/StopSignals.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/ui/ScreenLocator.h"

namespace app {

namespace {
constexpr int kAspectW = 9, kAspectH = 16;

engine::ScriptEvent Event(int64_t frame, engine::ScriptEvent::Kind kind, engine::Vec2 point = {}) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.point = point;
    return e;
}
}  // namespace

SDL_Rect SdlFrontend::Letterbox(int w, int h) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    // Whole pixels: the wider output gets bars left and right, the taller one above and below.
    int fw = w, fh = static_cast<int>(static_cast<long long>(w) * kAspectH / kAspectW);
    if (fh > h) {
        fh = h;
        fw = static_cast<int>(static_cast<long long>(h) * kAspectW / kAspectH);
    }
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

SDL_Rect SdlFrontend::FitWindow(SDL_Rect usable, Borders b, int wantedW, int wantedH) {
    const int roomW = std::max(1, usable.w - b.left - b.right), roomH = std::max(1, usable.h - b.top - b.bottom);
    int h = std::min({wantedH, roomH, static_cast<int>(static_cast<long long>(wantedW) * kAspectH / kAspectW)});
    h = std::max(h, std::min(kMinHeight, roomH));
    int w = static_cast<int>(static_cast<long long>(h) * kAspectW / kAspectH);
    if (w > roomW) {
        w = roomW;
        h = static_cast<int>(static_cast<long long>(w) * kAspectH / kAspectW);
    }
    const int x = usable.x + b.left + (roomW - w) / 2, y = usable.y + b.top + (roomH - h) / 2;
    return {x, y, w, h};
}

SDL_Rect SdlFrontend::OpeningRect(const SdlFrontendOptions& options) {
    const SDL_Rect asked{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                         options.width, options.height};
    if (options.sizeGiven || options.fullscreen) return asked;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return asked;
    // The frame is not known before the window exists: a title bar is assumed.
    return FitWindow(usable, Borders{kAssumedTitleBar, 0, 0, 0}, options.width, options.height);
}

std::unique_ptr<SdlFrontend> SdlFrontend::Create(const SdlFrontendOptions& options, std::string& error) {
    std::unique_ptr<SdlFrontend> f(new SdlFrontend());
    if (options.offscreen) {
        // Software on purpose: the GL one would start SDL's video, which means "a window shows".
        f->backend_ = engine::SdlBackend::CreateOffscreen(options.width, options.height, error,
                                                          engine::OffscreenRenderer::Software);
        if (!f->backend_) return nullptr;
        engine::Log("Render: offscreen, frames drawn by the engine on ", f->backend_->Raster().Threads(), " threads");
        f->playfield_ = Letterbox(options.width, options.height);
        f->backend_->SetPlayfield(f->playfield_);
        return f;
    }
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as finger events only
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display for a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    f->videoStarted_ = true;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Rect at = OpeningRect(options);
    f->window_ = SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags);
    if (!f->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(f->window_, options.sizeGiven ? std::min(kMinWidth, options.width) : kMinWidth,
                             options.sizeGiven ? std::min(kMinHeight, options.height) : kMinHeight);
    f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!f->renderer_) f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!f->renderer_) {
        error = std::string("cannot make a renderer for the window: ") + SDL_GetError();
        return nullptr;
    }
    // The accelerated renderer draws the triangles itself on a GPU; on a CPU-only GL, and on
    // SDL's software renderer, the engine draws the frame and the renderer only shows it.
    std::string why;
    const engine::FrameDrawing drawing = engine::SdlBackend::SuggestedDrawing(f->renderer_, why);
    f->backend_ = std::make_unique<engine::SdlBackend>(f->renderer_, drawing);
    engine::Log("Render: window through ", why);
    f->UpdatePlayfield();
    return f;
}

SdlFrontend::~SdlFrontend() {
    backend_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        // SDL frees its desktop-bus connection only in SDL_Quit; do it when nothing else of SDL
        // (the audio) still runs.
        if (SDL_WasInit(0) == 0) SDL_Quit();
    }
}

void SdlFrontend::UpdatePlayfield() {
    if (!window_) return;
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    pointScale_ = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const SDL_Rect field = Letterbox(ow, oh);
    if (field.w <= 0 || field.h <= 0) return;  // minimised to nothing: keep the last size
    playfield_ = field;
    backend_->SetPlayfield(playfield_);
    // The engine draws and maps the pointer in real pixels of the playfield; its shape never
    // changes, so world positions under a fraction of the screen stay the same.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().input.SetScreenSize(ScreenSize());
}

engine::Vec2 SdlFrontend::ScreenSize() const {
    return {static_cast<float>(playfield_.w), static_cast<float>(playfield_.h)};
}

engine::Vec2 SdlFrontend::PointToFraction(float x, float y) const {
    const float px = x * pointScale_ - static_cast<float>(playfield_.x);
    const float py = y * pointScale_ - static_cast<float>(playfield_.y);
    return {engine::Clamp01(px / std::max(1, playfield_.w)), engine::Clamp01(py / std::max(1, playfield_.h))};
}

void SdlFrontend::Suspend(int64_t frame, bool suspended, std::vector<engine::ScriptEvent>& out) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    out.push_back(Event(frame, suspended ? engine::ScriptEvent::Kind::Suspend : engine::ScriptEvent::Kind::Resume));
}

void SdlFrontend::Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    using Kind = engine::ScriptEvent::Kind;
    if (TakeStopRequest()) out.push_back(Event(frame, Kind::Quit));
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back(Event(frame, Kind::Quit)); break;
            case SDL_KEYDOWN:
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                      e.key.keysym.sym == SDLK_AC_BACK))
                    out.push_back(Event(frame, Kind::Back));
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !finger_) {
                    mouseDown_ = true;
                    out.push_back(Event(frame, Kind::Down, PointToFraction(e.button.x, e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (mouseDown_) out.push_back(Event(frame, Kind::Move, PointToFraction(e.motion.x, e.motion.y)));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    out.push_back(Event(frame, Kind::Up, PointToFraction(e.button.x, e.button.y)));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger steers; others are ignored until it lifts. Finger positions are
                // fractions of the window.
                if (e.type == SDL_FINGERDOWN && !finger_ && !mouseDown_) finger_ = e.tfinger.fingerId;
                if (!finger_ || *finger_ != e.tfinger.fingerId) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                const engine::Vec2 at = PointToFraction(e.tfinger.x * ww, e.tfinger.y * wh);
                const Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down
                                  : e.type == SDL_FINGERUP ? Kind::Up
                                                           : Kind::Move;
                out.push_back(Event(frame, kind, at));
                if (kind == Kind::Up) finger_.reset();
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED: UpdatePlayfield(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        minimised_ = true;
                        backend_->SetSuspended(true);
                        Suspend(frame, true, out);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        minimised_ = false;
                        backend_->SetSuspended(false);
                        UpdatePlayfield();
                        Suspend(frame, false, out);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST: Suspend(frame, true, out); break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!minimised_) Suspend(frame, false, out);
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
}

void SdlFrontend::Present() {
    if (renderer_ && !minimised_) SDL_RenderPresent(renderer_);
}

engine::InputFeeder::Locator SdlFrontend::Locator() {
    return [](engine::GameObject& o) { return engine::LocateOnScreen(o); };
}

bool SdlFrontend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return backend_->Screenshot(file, error);
}

std::unique_ptr<Frontend> MakeFrontend(const AppOptions& options, std::ostream& err) {
    SdlFrontendOptions o;
    if (options.window)
        if (auto size = ParseWindowSize(*options.window)) {
            o.width = size->first;
            o.height = size->second;
            o.sizeGiven = true;
        }
    o.fullscreen = options.fullscreen;
    std::string error;
    if (options.headless) {
        if (!options.screenshot) return std::make_unique<HeadlessFrontend>(false);
        o.offscreen = true;
        if (auto f = SdlFrontend::Create(o, error)) return f;
        err << "mokiri: --screenshot: " << error << "; running without drawing\n";
        return std::make_unique<HeadlessFrontend>(false);
    }
    if (auto f = SdlFrontend::Create(o, error)) return f;
    err << "mokiri: " << error << "; running paced at 60 Hz without a window\n";
    return std::make_unique<HeadlessFrontend>(true);
}

}  // namespace app
