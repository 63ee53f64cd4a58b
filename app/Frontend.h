#pragma once
// What the main loop needs of the machine's screen and input devices. The headless frontend
// is the only one so far; the window frontend (SDL window, renderer, live pointer input,
// screenshots) implements this same interface, so the loop in AppRun.cpp does not change.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/replay/InputFeeder.h"
#include "engine/replay/InputScript.h"

namespace engine {
class RenderBackend;
}

namespace app {

class Frontend {
public:
    virtual ~Frontend() = default;

    /// True when frames are paced to 60 Hz of real time (a window on a display); false to run
    /// them back to back.
    virtual bool Paced() const = 0;
    /// Pixel size of the playfield view; the engine's Input and the script's fractions use it.
    virtual engine::Vec2 ScreenSize() const = 0;
    /// What the player did since the last call, as script events of frame `frame` (pointer in
    /// fractions of the screen, back key, suspend/resume, quit when the window closes). They are
    /// fed and recorded like script events.
    virtual void Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) = 0;
    /// After a frame ran: shows it.
    virtual void Present() = 0;
    /// Where an object is on screen, for `tap NAME`; an empty function when this frontend cannot
    /// tell (then taps fail with a clear message).
    virtual engine::InputFeeder::Locator Locator() = 0;
    /// Saves the last frame as PNG; false with `error` when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
    /// What the frames are drawn with; null: nothing is drawn (a headless backend stands in).
    virtual engine::RenderBackend* RenderBackend() { return nullptr; }
};

}  // namespace app
