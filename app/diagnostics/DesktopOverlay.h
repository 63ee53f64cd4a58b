#pragma once
// What the desktop shows over the game on its own keys: the help page with the controls (F1),
// the diagnostics (F3: frames a second, the last frames' step and drawing times as a graph,
// live object and bullet counts, the time scale) and the last lines of the log (F4). Drawn on
// the window after the frame, never into it: screenshots, replays and the game never see them.
#include <SDL.h>
#include <SDL_ttf.h>

#include <string>
#include <vector>

#include "app/diagnostics/FrameTimes.h"

namespace engine {
class Engine;
}

namespace app {

enum class OverlayPanel { None, Help, Diagnostics, Log };

class DesktopOverlay {
public:
    DesktopOverlay() = default;
    ~DesktopOverlay();
    DesktopOverlay(const DesktopOverlay&) = delete;
    DesktopOverlay& operator=(const DesktopOverlay&) = delete;

    /// The panel's key: shows it, or hides it when it shows.
    void Toggle(OverlayPanel panel) { shown_ = shown_ == panel ? OverlayPanel::None : panel; }
    OverlayPanel Shown() const { return shown_; }
    FrameTimes& Times() { return times_; }

    /// The shown panel's lines (tests read them; Draw draws them).
    std::vector<std::string> Lines(const engine::Engine* engine) const;
    void Draw(SDL_Renderer* renderer, SDL_Rect playfield, const engine::Engine* engine);

    /// The controls as the help page lists them.
    static std::vector<std::string> HelpLines();

private:
    TTF_Font* Font(int size);
    void DrawGraph(SDL_Renderer* renderer, SDL_Rect area) const;

    OverlayPanel shown_ = OverlayPanel::None;
    FrameTimes times_;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    bool fontFailed_ = false;
    bool ttfStarted_ = false;
};

}  // namespace app
