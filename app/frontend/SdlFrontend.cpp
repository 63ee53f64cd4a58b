/*
 * Runs the game in an SDL window: opens it, turns keyboard, mouse, touch and pad input into script
 * events, and shows the drawn frames with the focus ring and the overlay on top. Poll() drains
 * SDL's queue and then steps the virtual finger from the held keys and pads, so every device ends
 * in the same Down, Move and Up events. A mouse button or a touch is taken up only while no other
 * source holds the finger. Poll() leaves a time mark from which Present() measures the frame.
 * MakeFrontend() chooses between window, offscreen and headless runs.
 */
#include "app/frontend/SdlFrontend.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ostream>

#include "app/HeadlessFrontend.h"
#include "app/StopSignals.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/replay/InputScript.h"
#include "engine/ui/ScreenLocator.h"

namespace app {

namespace {
constexpr int kAspectW = 9, kAspectH = 16;
// The virtual finger is stepped by this fixed time on each poll, so its path depends on the count
// of frames and not on the clock.
constexpr float kFrameSeconds = 1.0f / 60;
// Stick and trigger limits are parts of the full travel, which StepVirtualFinger() scales to 1.
constexpr float kStickDeadZone = 0.25f;
constexpr float kTriggerPressed = 0.5f;
// What the first press of the keyboard or a pad touches when it shows: the start screen has
// nothing else to press, and the virtual finger does not start on it.
constexpr const char* kStartCircle = "StartCircleHolder";

engine::ScriptEvent Event(int64_t frame, engine::ScriptEvent::Kind kind, engine::Vec2 point = {}) {
    engine::ScriptEvent e;
    e.frame = frame;
    e.kind = kind;
    e.point = point;
    return e;
}
}  // namespace

// The largest centred 9:16 rectangle in w by h. For 1920 by 1080 the full width would need a
// height of 3413, so the height becomes 1080, the width 607 and x (1920 - 607) / 2 = 656. An
// output without area gives an empty rectangle, which UpdatePlayfield() takes as a sign to keep
// the last one.
SDL_Rect SdlFrontend::Letterbox(int w, int h, bool integerScale) {
    if (w <= 0 || h <= 0) return {0, 0, 0, 0};
    if (integerScale) {
        // Whole multiples of 540 by 960 only: 1920 by 1080 gives min(3, 1) = 1 and a field at
        // (690, 60). An output smaller than one multiple gives 0 and falls through to the plain
        // fit.
        const int k = std::min(w / 540, h / 960);
        if (k >= 1) return {(w - 540 * k) / 2, (h - 960 * k) / 2, 540 * k, 960 * k};
    }
    // Whole pixels: the wider output gets bars left and right, the taller one above and below.
    int fw = w, fh = static_cast<int>(static_cast<long long>(w) * kAspectH / kAspectW);
    if (fh > h) {
        fh = h;
        fw = static_cast<int>(static_cast<long long>(h) * kAspectW / kAspectH);
    }
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

// Places a 9:16 window so that its borders too stay within `usable`; the result is the inner area
// without them. With 1366 by 728 usable, a top border of 28 and 540 by 960 wanted, the room is 700
// high, so h = 700, w = 393, x = 486 and y = 28.
SDL_Rect SdlFrontend::FitWindow(SDL_Rect usable, Borders b, int wantedW, int wantedH) {
    const int roomW = std::max(1, usable.w - b.left - b.right), roomH = std::max(1, usable.h - b.top - b.bottom);
    int h = std::min({wantedH, roomH, static_cast<int>(static_cast<long long>(wantedW) * kAspectH / kAspectW)});
    // A wanted size below the minimum is raised to it, but never past the room there is.
    h = std::max(h, std::min(kMinHeight, roomH));
    int w = static_cast<int>(static_cast<long long>(h) * kAspectW / kAspectH);
    // Here the room wins over the minimum height as well: a narrow screen may give a window lower
    // than kMinHeight.
    if (w > roomW) {
        w = roomW;
        h = static_cast<int>(static_cast<long long>(w) * kAspectH / kAspectW);
    }
    const int x = usable.x + b.left + (roomW - w) / 2, y = usable.y + b.top + (roomH - h) / 2;
    return {x, y, w, h};
}

// A size or full screen asked for in the options comes first, then the remembered place, then a
// fit to the first display. The centred position is a marker SDL resolves itself, not a
// coordinate.
SDL_Rect SdlFrontend::OpeningRect(const SdlFrontendOptions& options) {
    const SDL_Rect asked{static_cast<int>(SDL_WINDOWPOS_CENTERED), static_cast<int>(SDL_WINDOWPOS_CENTERED),
                         options.width, options.height};
    if (options.sizeGiven || options.fullscreen) return asked;
    if (const auto& r = options.remembered) {
        // Only where a screen still is: the monitor it was on may be gone.
        const SDL_Rect was{r->x, r->y, r->width, r->height};
        for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
            SDL_Rect bounds{}, overlap{};
            if (SDL_GetDisplayUsableBounds(i, &bounds) == 0 && SDL_IntersectRect(&was, &bounds, &overlap) &&
                overlap.w >= 90 && overlap.h >= 90)
                return was;
        }
        // No display shows at least 90 by 90 pixels of the old place, so only its size is kept and
        // the window is centred.
        return {asked.x, asked.y, r->width, r->height};
    }
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return asked;
    // The frame is not known before the window exists: a title bar is assumed.
    return FitWindow(usable, Borders{kAssumedTitleBar, 0, 0, 0}, options.width, options.height);
}

// Returns null when no drawing can be set up. The half-made object is then destroyed on the way
// out, so the destructor has to cope with a window, renderer or backend that was never made.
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
        f->timed_ = std::make_unique<TimedBackend>(*f->backend_);
        return f;
    }
    // A frame cap is kept by Present() leaving frames out, so waiting for the display is turned
    // off with it, here and in the renderer flags below.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, options.fps > 0 ? "0" : "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");  // fingers come as finger events only
    // Makes Android's back button arrive as the key SDLK_AC_BACK, which Poll() turns into Back,
    // where it would otherwise leave the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
    // Pads are read only while the game has focus (Poll ignores them while suspended); the hint
    // keeps SDL from dropping their events on displays where a window never gets focus.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display for a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    // Set only after SDL has started, as the destructor takes it as leave to shut the subsystems
    // down again.
    f->videoStarted_ = true;
    // Pads are a bonus: without the subsystem the keyboard and the mouse still play.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        engine::Log("Input: no game controllers (", SDL_GetError(), ")");
    f->options_ = options;
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // A size given in the options also overrules a remembered full screen.
    const bool rememberedFull = !options.sizeGiven && options.remembered && options.remembered->fullscreen;
    if (options.fullscreen || rememberedFull) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    const SDL_Rect at = OpeningRect(options);
    f->window_ = SDL_CreateWindow(options.title.c_str(), at.x, at.y, at.w, at.h, flags);
    if (!f->window_) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    // Started in full screen, the window has no windowed place of its own yet; this gives
    // ToggleFullscreen() one to go back to.
    f->windowed_ = {at.x, at.y, at.w, at.h, false};
    if (!(flags & SDL_WINDOW_FULLSCREEN_DESKTOP)) f->RememberWindowed();
    // SDL enlarges a window below its minimum, so a smaller size that was asked for lowers the
    // minimum too.
    SDL_SetWindowMinimumSize(f->window_, options.sizeGiven ? std::min(kMinWidth, options.width) : kMinWidth,
                             options.sizeGiven ? std::min(kMinHeight, options.height) : kMinHeight);
    const Uint32 vsync = options.fps > 0 ? 0 : SDL_RENDERER_PRESENTVSYNC;
    f->renderer_ = SDL_CreateRenderer(f->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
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
    // Holds a reference to *backend_, so it is made after the backend and has to go before it.
    f->timed_ = std::make_unique<TimedBackend>(*f->backend_);
    engine::Log("Render: window through ", why);
    f->UpdatePlayfield();
    return f;
}

// Takes things down from the user to the used. The placement is saved first because it is read
// from the live window; the timing wrapper goes before the backend it refers to, the backend
// before its renderer, and the renderer before the window.
SdlFrontend::~SdlFrontend() {
    SavePlacement();
    timed_.reset();
    for (SDL_GameController* pad : pads_) SDL_GameControllerClose(pad);
    // The pad subsystem may have failed to start while the video did, so it is asked for
    // separately. The pads are already closed by then.
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) && videoStarted_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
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

// Brings the playfield, the pointer scale and the engine's screen size into line with the window.
// It has to run after each change of the output's size, or presses would land beside what is
// drawn. An offscreen run has no window and keeps the field set in Create().
void SdlFrontend::UpdatePlayfield() {
    if (!window_) return;
    int ow = 0, oh = 0, ww = 0, wh = 0;
    SDL_GetRendererOutputSize(renderer_, &ow, &oh);
    SDL_GetWindowSize(window_, &ww, &wh);
    // On a high-density display the pointer counts in window units while the output has more
    // pixels: a window 500 wide with an output 1000 wide gives 2.
    pointScale_ = ww > 0 ? static_cast<float>(ow) / static_cast<float>(ww) : 1.0f;
    const SDL_Rect field = Letterbox(ow, oh, options_.integerScale);
    if (field.w <= 0 || field.h <= 0) return;  // minimised to nothing: keep the last size
    playfield_ = field;
    backend_->SetPlayfield(playfield_);
    virtualFinger_.SetAspect(static_cast<float>(field.w) / static_cast<float>(field.h));
    // The engine draws and maps the pointer in real pixels of the playfield; its shape never
    // changes, so world positions under a fraction of the screen stay the same.
    if (engine::Engine::HasCurrent()) engine::Engine::Current().input.SetScreenSize(ScreenSize());
}

engine::Vec2 SdlFrontend::ScreenSize() const {
    return {static_cast<float>(playfield_.w), static_cast<float>(playfield_.h)};
}

// Window units to a fraction of the playfield, y counting down from the top. With an output of
// 1000 by 960, a scale of 2 and a field 540 wide from x = 230, x = 250 becomes 500 - 230 = 270 and
// so 0.5. A point on the bars is clamped to the nearest edge, and the lower limit of 1 keeps an
// empty field from dividing by zero.
engine::Vec2 SdlFrontend::PointToFraction(float x, float y) const {
    const float px = x * pointScale_ - static_cast<float>(playfield_.x);
    const float py = y * pointScale_ - static_cast<float>(playfield_.y);
    return {engine::Clamp01(px / std::max(1, playfield_.w)), engine::Clamp01(py / std::max(1, playfield_.h))};
}

// Keeps the last rectangle the window had as an ordinary window. In full screen or minimised SDL's
// numbers describe something else, so they are not taken.
void SdlFrontend::RememberWindowed() {
    if (!window_ || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED))) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

void SdlFrontend::ToggleFullscreen() {
    if (!window_) return;
    // SDL's desktop full screen flag contains this bit, so the test covers it too.
    const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Has to come before the switch: once in full screen the windowed rectangle can no longer be
    // read.
    if (!full) RememberWindowed();
    if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
        engine::Log("Window: cannot switch full screen (", SDL_GetError(), ")");
        return;
    }
    // Some systems restore the windowed size only later, or not at all: ask for it again.
    if (full) {
        SDL_SetWindowSize(window_, windowed_.width, windowed_.height);
        SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    UpdatePlayfield();
}

// In full screen the rectangle is still the windowed one, so that a later run can leave full
// screen to a sensible size.
WindowPlacement SdlFrontend::Placement() const {
    WindowPlacement p = windowed_;
    p.fullscreen = window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    return p;
}

// Loads the settings again and replaces only the window's part, so the others go back as they were
// loaded. Without a settings file, as in a run with no data folder, nothing is written.
void SdlFrontend::SavePlacement() {
    if (!window_ || options_.settingsFile.empty()) return;
    RememberWindowed();
    std::string problem, error;
    DesktopSettings settings = LoadSettings(options_.settingsFile, problem);
    settings.window = Placement();
    if (!SaveSettings(options_.settingsFile, settings, error)) engine::Log("Window: ", error);
}

// Passes on changes only. Minimising can bring both a minimise and a focus loss event, and the
// game should get one Suspend for the two.
void SdlFrontend::Suspend(int64_t frame, bool suspended, std::vector<engine::ScriptEvent>& out) {
    if (suspended == suspended_) return;
    suspended_ = suspended;
    out.push_back(Event(frame, suspended ? engine::ScriptEvent::Kind::Suspend : engine::ScriptEvent::Kind::Resume));
}

// Appends this frame's events to `out` in the order SDL reports them, followed by those of the
// virtual finger. Most cases end in a script event; keys held down are only noted in keysHeld_ for
// StepVirtualFinger().
void SdlFrontend::Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    using Kind = engine::ScriptEvent::Kind;
    // Asked before the window check, so an offscreen run can be stopped as well.
    if (TakeStopRequest()) out.push_back(Event(frame, Kind::Quit));
    if (!window_) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: out.push_back(Event(frame, Kind::Quit)); break;
            case SDL_KEYUP: keysHeld_.erase(e.key.keysym.scancode); break;
            case SDL_KEYDOWN:
                // Keys are kept by their place on the keyboard, not their letter, so W, A, S and D
                // lie together on any layout.
                keysHeld_.insert(e.key.keysym.scancode);
                if (!e.key.repeat &&
                    (e.key.keysym.scancode == SDL_SCANCODE_F11 || ((e.key.keysym.scancode == SDL_SCANCODE_RETURN ||
                                                                    e.key.keysym.scancode == SDL_SCANCODE_KP_ENTER) &&
                                                                   (e.key.keysym.mod & KMOD_ALT)))) {
                    ToggleFullscreen();
                    // Leaves the key here, so that Alt and Enter do not also press the focused
                    // button.
                    break;
                }
                switch (e.key.keysym.scancode) {
                    case SDL_SCANCODE_F1:
                        if (!e.key.repeat) overlay_.Toggle(OverlayPanel::Help);
                        break;
                    case SDL_SCANCODE_F3:
                        if (!e.key.repeat) overlay_.Toggle(OverlayPanel::Diagnostics);
                        break;
                    case SDL_SCANCODE_F4:
                        if (!e.key.repeat) overlay_.Toggle(OverlayPanel::Log);
                        break;
                    // Repeats are let through for the directions: a held arrow walks on from
                    // button to button, while Enter and the panel keys act once a press.
                    case SDL_SCANCODE_UP:
                    case SDL_SCANCODE_W: MoveFocus({0, 1}); break;
                    case SDL_SCANCODE_DOWN:
                    case SDL_SCANCODE_S: MoveFocus({0, -1}); break;
                    case SDL_SCANCODE_LEFT:
                    case SDL_SCANCODE_A: MoveFocus({-1, 0}); break;
                    case SDL_SCANCODE_RIGHT:
                    case SDL_SCANCODE_D: MoveFocus({1, 0}); break;
                    case SDL_SCANCODE_RETURN:
                    case SDL_SCANCODE_KP_ENTER:
                        if (!e.key.repeat) PressFocus(frame, out);
                        break;
                    default: break;
                }
                // Without the repeat check a held Escape would send Back over and over and could
                // go through several screens.
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_BACKSPACE ||
                                      e.key.keysym.sym == SDLK_AC_BACK))
                    out.push_back(Event(frame, Kind::Back));
                break;
            case SDL_CONTROLLERBUTTONDOWN:
                switch (e.cbutton.button) {
                    case SDL_CONTROLLER_BUTTON_B:
                    case SDL_CONTROLLER_BUTTON_START: out.push_back(Event(frame, Kind::Back)); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_UP: MoveFocus({0, 1}); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: MoveFocus({0, -1}); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: MoveFocus({-1, 0}); break;
                    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: MoveFocus({1, 0}); break;
                    case SDL_CONTROLLER_BUTTON_A:
                        // Marks this A as spent on a button; StepVirtualFinger() does not count A
                        // as a press of the finger while the mark is set.
                        if (PressFocus(frame, out)) padConfirmHeld_ = true;
                        break;
                    default: break;
                }
                break;
            case SDL_CONTROLLERDEVICEADDED: PadAdded(e.cdevice.which); break;
            case SDL_CONTROLLERDEVICEREMOVED: PadRemoved(frame, e.cdevice.which, out); break;
            case SDL_MOUSEBUTTONDOWN:
                // A click during a touch or a held virtual finger is dropped whole: mouseDown_
                // stays false, so its moves and its release send nothing either.
                if (e.button.button == SDL_BUTTON_LEFT && !finger_ && !virtualFinger_.Held()) {
                    mouseDown_ = true;
                    focus_.Clear();
                    const engine::Vec2 at = PointToFraction(e.button.x, e.button.y);
                    virtualFinger_.PointerUsed(at, true);
                    out.push_back(Event(frame, Kind::Down, at));
                }
                break;
            case SDL_MOUSEMOTION: {
                // Mouse motion that SDL makes up from a touch; the finger events already carry it.
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                const engine::Vec2 at = PointToFraction(e.motion.x, e.motion.y);
                if (mouseDown_) out.push_back(Event(frame, Kind::Move, at));
                // A mouse moved with the button up only tells the keys where to carry on from.
                if (mouseDown_ || !virtualFinger_.Held()) virtualFinger_.PointerUsed(at, mouseDown_);
                break;
            }
            case SDL_MOUSEBUTTONUP:
                // Only a press that was sent gets a release, so the engine never sees an Up from
                // the mouse without its Down.
                if (e.button.button == SDL_BUTTON_LEFT && mouseDown_) {
                    mouseDown_ = false;
                    const engine::Vec2 at = PointToFraction(e.button.x, e.button.y);
                    virtualFinger_.PointerUsed(at, false);
                    out.push_back(Event(frame, Kind::Up, at));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                // One finger steers; others are ignored until it lifts. Finger positions are
                // fractions of the window.
                if (e.type == SDL_FINGERDOWN && !finger_ && !mouseDown_ && !virtualFinger_.Held())
                    finger_ = e.tfinger.fingerId;
                if (!finger_ || *finger_ != e.tfinger.fingerId) break;
                int ww = 0, wh = 0;
                SDL_GetWindowSize(window_, &ww, &wh);
                // Scaled up to window units, as the mouse reports them, so that both go through
                // the same mapping and its clamping.
                const engine::Vec2 at = PointToFraction(e.tfinger.x * ww, e.tfinger.y * wh);
                const Kind kind = e.type == SDL_FINGERDOWN ? Kind::Down
                                  : e.type == SDL_FINGERUP ? Kind::Up
                                                           : Kind::Move;
                out.push_back(Event(frame, kind, at));
                virtualFinger_.PointerUsed(at, kind != Kind::Up);
                // Done last, since the Up above still belongs to this finger; from here on another
                // touch can take over.
                if (kind == Kind::Up) finger_.reset();
                break;
            }
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        UpdatePlayfield();
                        RememberWindowed();
                        break;
                    case SDL_WINDOWEVENT_MOVED: RememberWindowed(); break;
                    case SDL_WINDOWEVENT_MINIMIZED:
                        // Remembered apart from suspended_: it stops Present() and keeps a focus
                        // event from resuming a window that is still minimised.
                        minimised_ = true;
                        backend_->SetSuspended(true);
                        Suspend(frame, true, out);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                        minimised_ = false;
                        backend_->SetSuspended(false);
                        // While minimised the output may have had no area and the field was left
                        // alone; now it is measured again.
                        UpdatePlayfield();
                        Suspend(frame, false, out);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        keysHeld_.clear();  // their releases go to another window
                        Suspend(frame, true, out);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        if (!minimised_) Suspend(frame, false, out);
                        break;
                    default: break;
                }
                break;
            default: break;
        }
    }
    // Runs after the queue is empty, so it sees the keys and the pointer as they stand at the end
    // of this poll.
    StepVirtualFinger(frame, out);
    // Present() counts the frame's time from here, so waiting for and handling input is left out
    // of it.
    polled_ = SDL_GetPerformanceCounter();
}

// Gathers keys and pads into one set of controls and sends what the virtual finger makes of them.
// While suspended the controls stay neutral, whatever is held, but the finger is still stepped.
void SdlFrontend::StepVirtualFinger(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    engine::FingerControls c;
    if (!suspended_) {
        auto held = [&](SDL_Scancode a, SDL_Scancode b) { return keysHeld_.count(a) + keysHeld_.count(b) > 0; };
        // Each side counts 0 or 1, so the result is -1, 0 or 1 and opposite keys cancel out. An
        // arrow and its letter held together count once.
        c.keys.x = static_cast<float>(held(SDL_SCANCODE_RIGHT, SDL_SCANCODE_D) -
                                      held(SDL_SCANCODE_LEFT, SDL_SCANCODE_A));
        // Down is positive here, as in the playfield fractions; MoveFocus() takes up as positive.
        c.keys.y = static_cast<float>(held(SDL_SCANCODE_DOWN, SDL_SCANCODE_S) - held(SDL_SCANCODE_UP, SDL_SCANCODE_W));
        c.keyPress = keysHeld_.count(SDL_SCANCODE_SPACE) > 0;
        for (SDL_GameController* pad : pads_) {
            auto axis = [&](SDL_GameControllerAxis a) {
                return static_cast<float>(SDL_GameControllerGetAxis(pad, a)) / 32767.0f;
            };
            const engine::Vec2 stick{axis(SDL_CONTROLLER_AXIS_LEFTX), axis(SDL_CONTROLLER_AXIS_LEFTY)};
            // Of several pads the stick pushed furthest steers, judged by |x| + |y|, while the
            // dead zone looks at the larger axis alone. A stick at (0.2, 0.2) is ignored because
            // 0.2 is under 0.25, though its sum is 0.4; one at (0.3, 0) counts.
            if (std::abs(stick.x) + std::abs(stick.y) > std::abs(c.stick.x) + std::abs(c.stick.y) &&
                std::max(std::abs(stick.x), std::abs(stick.y)) > kStickDeadZone)
                c.stick = stick;
            const bool a = SDL_GameControllerGetButton(pad, SDL_CONTROLLER_BUTTON_A) != 0;
            if (!a) padConfirmHeld_ = false;
            c.padPress = c.padPress || (a && !padConfirmHeld_) ||
                         axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT) > kTriggerPressed;
        }
    }
    const bool press = c.keyPress || c.padPress;
    // Only a fresh press with nothing else holding moves the finger onto the circle, and it does
    // so before Step(), so that the Down of this same press can land there. When the circle is not
    // found or not on screen, the finger stays where it is.
    if (press && !pressWas_ && !virtualFinger_.Held() && !virtualFinger_.PointerHolds() && engine::Engine::HasCurrent())
        if (engine::GameObject* circle = engine::FindObject(kStartCircle))
            if (auto pixel = engine::LocateOnScreen(*circle))
                virtualFinger_.MoveTo(engine::PixelToFraction(*pixel, ScreenSize()));
    // Updated on each call, jump or not; otherwise a press held since before the circle showed
    // would look fresh later on.
    pressWas_ = press;
    std::vector<engine::FingerEdge> edges;
    virtualFinger_.Step(c, kFrameSeconds, edges);
    for (const engine::FingerEdge& edge : edges) {
        if (edge.kind == engine::FingerEdge::Kind::Down) focus_.Clear();  // steering now, not choosing
        const auto kind = edge.kind == engine::FingerEdge::Kind::Down ? engine::ScriptEvent::Kind::Down
                          : edge.kind == engine::FingerEdge::Kind::Up ? engine::ScriptEvent::Kind::Up
                                                                      : engine::ScriptEvent::Kind::Move;
        out.push_back(Event(frame, kind, edge.point));
    }
}

// While a finger is down the same keys steer it, so they leave the focus alone. The virtual
// finger's point serves as the starting place when nothing is focused yet.
void SdlFrontend::MoveFocus(engine::Vec2 dir) {
    if (virtualFinger_.Held() || mouseDown_ || finger_ || !engine::Engine::HasCurrent()) return;
    const engine::Vec2 f = virtualFinger_.Point();
    focus_.Move(dir, engine::FractionToPixel(f, ScreenSize()));
}

// Returns whether the press was used up. Current() drops a button that is gone or covered, so a
// tap is not sent to where it used to be.
bool SdlFrontend::PressFocus(int64_t frame, std::vector<engine::ScriptEvent>& out) {
    if (virtualFinger_.Held() || mouseDown_ || finger_ || !engine::Engine::HasCurrent()) return false;
    const std::optional<FocusTarget> target = focus_.Current();
    if (!target) return false;
    // Down and up together: the engine latches them on two frames, a tap as a finger makes it.
    const engine::Vec2 at = engine::PixelToFraction(target->screen.Center(), ScreenSize());
    out.push_back(Event(frame, engine::ScriptEvent::Kind::Down, at));
    out.push_back(Event(frame, engine::ScriptEvent::Kind::Up, at));
    return true;
}

// Asks the cheap Shown() first, since Current() lays out the canvases again.
void SdlFrontend::DrawFocusRing() {
    if (!focus_.Shown() || !engine::Engine::HasCurrent()) return;
    const std::optional<FocusTarget> target = focus_.Current();
    if (!target) return;
    // Engine pixels count up from the playfield's bottom; the renderer's down from the top.
    const int pad = std::max(3, playfield_.w / 90), thick = std::max(2, playfield_.w / 180);
    // For a field at y = 60, 540 wide and 960 high, pad is 6 and thick 3. A button 50 high with
    // its top at 150 from below then gives y = 60 + 960 - 150 - 6 = 864 and a height of 50 + 12 =
    // 62.
    SDL_Rect r{playfield_.x + static_cast<int>(target->screen.x) - pad,
               playfield_.y + playfield_.h - static_cast<int>(target->screen.YMax()) - pad,
               static_cast<int>(target->screen.w) + 2 * pad, static_cast<int>(target->screen.h) + 2 * pad};
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Each turn draws a line one pixel wide and shrinks the rectangle by a pixel on every side. It
    // ends just inside the bright ring, where the dark edge goes.
    for (int i = 0; i < thick; ++i) {
        SDL_SetRenderDrawColor(renderer_, 255, 214, 64, 255);
        SDL_RenderDrawRect(renderer_, &r);
        r = {r.x + 1, r.y + 1, r.w - 2, r.h - 2};
    }
    SDL_SetRenderDrawColor(renderer_, 40, 20, 0, 200);  // a dark inner edge keeps it seen on light panels
    SDL_RenderDrawRect(renderer_, &r);
}

// The added event carries a device index, which is good only for opening the pad; the removed
// event carries the instance id. Pads are therefore compared by instance id.
void SdlFrontend::PadAdded(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        engine::Log("Input: cannot open game controller ", deviceIndex, " (", SDL_GetError(), ")");
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    for (SDL_GameController* open : pads_)
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(open)) == id) {
            SDL_GameControllerClose(pad);  // SDL reports pads present at start twice
            return;
        }
    pads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    engine::Log("Input: game controller connected: ", name ? name : "unnamed");
}

// `id` is an instance id. A pad that could not be opened is not in the list, and its removal
// changes nothing.
void SdlFrontend::PadRemoved(int64_t frame, SDL_JoystickID id, std::vector<engine::ScriptEvent>& out) {
    auto it = std::find_if(pads_.begin(), pads_.end(), [&](SDL_GameController* pad) {
        return SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) == id;
    });
    if (it == pads_.end()) return;
    SDL_GameControllerClose(*it);
    pads_.erase(it);
    engine::Log("Input: game controller disconnected");
    std::vector<engine::FingerEdge> edges;
    // The finger is let go only with the last pad, as another one may still be steering it.
    if (pads_.empty()) virtualFinger_.DeviceLost(engine::FingerDevice::Gamepad, edges);
    // The lift is sent ahead of the pause below, so the game is not paused with a finger still
    // down.
    for (const engine::FingerEdge& edge : edges) out.push_back(Event(frame, engine::ScriptEvent::Kind::Up, edge.point));
    // The player's hands are off the game: it pauses as when the window loses focus, and shows
    // its pause screen when focus comes back at once.
    if (!suspended_) {
        out.push_back(Event(frame, engine::ScriptEvent::Kind::Suspend));
        out.push_back(Event(frame, engine::ScriptEvent::Kind::Resume));
    }
}

// Finishes the frame: takes its times, then shows it unless the cap says to skip it. Minimised, it
// does neither.
void SdlFrontend::Present() {
    if (!renderer_ || minimised_) return;
    const uint64_t now = SDL_GetPerformanceCounter();
    const float msPerTick = 1000.0f / static_cast<float>(SDL_GetPerformanceFrequency());
    const float drawMs = timed_->TakeDrawMs();
    // Time since the end of Poll() less the drawing is the game's step: 10 ms with 4 ms of drawing
    // gives 6. Before the first poll there is no mark to count from. The two are measured apart,
    // so a small negative rest is cut to 0.
    if (polled_ != 0) {
        const float frameMs = static_cast<float>(now - polled_) * msPerTick;
        overlay_.Times().Add({std::max(0.0f, frameMs - drawMs), drawMs});
    }
    // Measured before the cap is applied, so these intervals run between calls, including frames
    // that are not shown.
    if (lastFrameEnd_ != 0) overlay_.Times().AddInterval(static_cast<float>(now - lastFrameEnd_) * msPerTick);
    lastFrameEnd_ = now;
    if (options_.fps > 0) {
        // The game still runs 60 frames a second; the cap only leaves some of them unshown.
        const uint64_t period = SDL_GetPerformanceFrequency() / static_cast<uint64_t>(options_.fps);
        // lastPresent_ moves on only when a frame is shown, so the skipped calls add up until a
        // whole period has passed. The first frame is shown at once.
        if (lastPresent_ != 0 && now - lastPresent_ < period) return;
        lastPresent_ = now;
    }
    // The ring and the overlay go onto the finished frame, after the backend's drawing, and so lie
    // over the game.
    DrawFocusRing();
    overlay_.Draw(renderer_, playfield_, engine::Engine::HasCurrent() ? &engine::Engine::Current() : nullptr);
    SDL_RenderPresent(renderer_);
}

engine::InputFeeder::Locator SdlFrontend::Locator() {
    return [](engine::GameObject& o) { return engine::LocateOnScreen(o); };
}

bool SdlFrontend::SaveScreenshot(const std::filesystem::path& file, std::string& error) {
    return backend_->Screenshot(file, error);
}

// Always returns a frontend: where drawing cannot be set up, the reason goes to `err` and a
// headless one takes over.
std::unique_ptr<Frontend> MakeFrontend(const AppOptions& options, std::ostream& err,
                                       const std::filesystem::path& dataDir) {
    SdlFrontendOptions o;
    // Headless runs neither read nor write the player's settings: the path stays empty, which also
    // turns SavePlacement() off.
    if (!dataDir.empty() && !options.headless) {
        std::string problem;
        const DesktopSettings settings = LoadSettings(dataDir / kSettingsFile, problem);
        if (!problem.empty()) engine::Log("Settings: ", problem);
        o.remembered = settings.window;
        o.integerScale = settings.integerScale;
        o.settingsFile = dataDir / kSettingsFile;
    }
    // A size that cannot be parsed leaves sizeGiven false, so the remembered or fitted size is
    // used.
    if (options.window)
        if (auto size = ParseWindowSize(*options.window)) {
            o.width = size->first;
            o.height = size->second;
            o.sizeGiven = true;
        }
    o.fullscreen = options.fullscreen;
    // 0 stands for no cap, which leaves the pace of showing to the display's sync.
    o.fps = options.fps.value_or(0);
    std::string error;
    // Without a window, drawing is set up only for a screenshot; other headless runs go without a
    // backend of SDL's.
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
