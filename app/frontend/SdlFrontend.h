#pragma once
// The window: portrait 9:16 (540 x 960, or less so that it fits the screen's usable area with
// its title bar), resizable down to a size at which the smallest text stays readable, with black
// bars that keep the playfield's shape, high-DPI aware (the playfield is drawn in real pixels), vsync. Mouse and
// the first finger become the one pointer, mapped through the bars so that a press lands where
// the player sees it. Esc, Backspace and the phone's back key are the back key; losing focus or
// minimising suspends the game, coming back resumes it; closing the window quits. Nothing is
// drawn while minimised. The keyboard and game controllers steer a virtual finger (arrows or
// WASD move it, Space or the pad's A or right trigger hold it down, the pad's B or Start are the
// back key); unplugging a pad mid-flight pauses the game as losing focus does. While the finger
// is up the arrows and the d-pad move a focus ring over the buttons on screen, and Enter or A
// press the one it is on.
//
/// Offscreen (no window, a software surface of the given size) serves --screenshot without a
/// display: the same drawing, no pacing, no live input but a stop signal.
#include <SDL.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Frontend.h"
#include "app/diagnostics/DesktopOverlay.h"
#include "app/frontend/ButtonFocus.h"
#include "app/frontend/TimedBackend.h"
#include "app/settings/DesktopSettings.h"
#include "engine/input/VirtualFinger.h"
#include "engine/render/sdl/SdlBackend.h"

namespace app {

struct SdlFrontendOptions {
    int width = 540;
    int height = 960;
    bool sizeGiven = false;  // --window: this size exactly; otherwise at most this, fitting the screen
    bool fullscreen = false;
    bool offscreen = false;
    bool integerScale = false;  // the playfield at a whole multiple of 540x960 when one fits
    int fps = 0;                // > 0: vsync off, at most this many frames shown a second
    std::string title = "Mokiri Plane";
    /// Where the window was when it last closed; used unless --window or --fullscreen say otherwise.
    std::optional<WindowPlacement> remembered;
    /// Where the window's placement is written when it closes (the rest of the file is kept);
    /// empty: nowhere.
    std::filesystem::path settingsFile;
};

class SdlFrontend final : public Frontend {
public:
    /// Null with `error` when SDL has no display or cannot make a renderer.
    static std::unique_ptr<SdlFrontend> Create(const SdlFrontendOptions& options, std::string& error);
    ~SdlFrontend() override;
    SdlFrontend(const SdlFrontend&) = delete;
    SdlFrontend& operator=(const SdlFrontend&) = delete;

    /// The largest 9:16 rectangle centred in an output of this size; with `integerScale` the
    /// largest whole multiple of 540x960 that fits, when at least one does.
    static SDL_Rect Letterbox(int outputWidth, int outputHeight, bool integerScale = false);

    /// The smallest window: the interface's smallest text (30 units of a 1920-unit-high canvas)
    /// is 9 pixels high in it.
    static constexpr int kMinWidth = 324, kMinHeight = 576;
    /// Window frame sizes in points; a title bar is assumed when the system does not tell.
    struct Borders {
        int top = 0, left = 0, bottom = 0, right = 0;
    };
    static constexpr int kAssumedTitleBar = 40;
    /// Where a window of at most `wanted` goes on a screen whose usable area (without task bars
    /// and docks) is `usable`: the largest 9:16 client area that fits with its frame, never
    /// smaller than the minimum unless the screen is, centred with its frame.
    static SDL_Rect FitWindow(SDL_Rect usable, Borders borders, int wantedWidth, int wantedHeight);

    bool Paced() const override { return window_ != nullptr; }
    /// The window; null offscreen.
    SDL_Window* Window() const { return window_; }
    engine::Vec2 ScreenSize() const override;
    void Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) override;
    void Present() override;
    engine::InputFeeder::Locator Locator() override;
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override;
    engine::RenderBackend* RenderBackend() override { return timed_ ? timed_.get() : nullptr; }
    DesktopOverlay& Overlay() { return overlay_; }

    /// Window points (SDL mouse coordinates) as fractions of the playfield, origin top left,
    /// kept inside it.
    engine::Vec2 PointToFraction(float x, float y) const;
    /// F11 and Alt+Enter: desktop full screen and back, the playfield letterboxed in both.
    void ToggleFullscreen();
    /// The window as it should open next time (the windowed size and place, and the mode).
    WindowPlacement Placement() const;

private:
    SdlFrontend() = default;
    void UpdatePlayfield();
    /// Where the window opens: the fitted rectangle of the display's usable area, or the size
    /// asked for, centred. Worked out before the window exists, so that it opens there (a window
    /// moved while hidden stays where it was made on X11 without a window manager).
    static SDL_Rect OpeningRect(const SdlFrontendOptions& options);
    void RememberWindowed();
    void SavePlacement();
    void Suspend(int64_t frame, bool suspended, std::vector<engine::ScriptEvent>& out);
    /// One frame of the keyboard's and the pads' finger, after the frame's events.
    void StepVirtualFinger(int64_t frame, std::vector<engine::ScriptEvent>& out);
    /// An arrow or d-pad press while the finger is up: the focus moves.
    void MoveFocus(engine::Vec2 dir);
    /// Enter or A on a focused button: a tap on it. False when nothing is focused.
    bool PressFocus(int64_t frame, std::vector<engine::ScriptEvent>& out);
    void DrawFocusRing();
    void PadAdded(int deviceIndex);
    void PadRemoved(int64_t frame, SDL_JoystickID id, std::vector<engine::ScriptEvent>& out);

    SDL_Window* window_ = nullptr;
    SdlFrontendOptions options_;
    WindowPlacement windowed_;  // the last windowed size and place, kept while full screen
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<engine::SdlBackend> backend_;
    std::unique_ptr<TimedBackend> timed_;
    DesktopOverlay overlay_;
    uint64_t polled_ = 0;  // performance counter when the last Poll returned
    SDL_Rect playfield_{0, 0, 540, 960};
    float pointScale_ = 1;  // drawable pixels per window point (2 on a high-DPI screen)
    bool videoStarted_ = false;
    bool suspended_ = false;
    bool minimised_ = false;
    bool mouseDown_ = false;
    std::optional<SDL_FingerID> finger_;
    engine::VirtualFinger virtualFinger_;
    std::vector<SDL_GameController*> pads_;
    std::set<SDL_Scancode> keysHeld_;  // from the events, so that pushed events steer as typed ones do
    uint64_t lastPresent_ = 0;         // performance counter of the last frame shown
    uint64_t lastFrameEnd_ = 0;        // performance counter when the last frame ended
    bool pressWas_ = false;            // the keyboard's or a pad's press button was down last frame
    ButtonFocus focus_;
    bool padConfirmHeld_ = false;  // A pressed a focused button: it is not the finger until let go
};

/// The frontend a run asks for: a window unless --headless (falling back to a paced headless run
/// with a message when there is no display), offscreen for --headless --screenshot, else none.
/// `dataDir` holds the settings file the window's placement is read from and written to.
std::unique_ptr<Frontend> MakeFrontend(const AppOptions& options, std::ostream& err,
                                       const std::filesystem::path& dataDir = {});

}  // namespace app
