#pragma once
// No window: nothing to show, a fixed playfield size, and no live input but a stop signal.
// Paced or not as asked (a run without --headless but without a window still goes at 60 Hz).
#include "app/Frontend.h"
#include "app/StopSignals.h"

namespace app {

class HeadlessFrontend final : public Frontend {
public:
    /// Portrait 9:16, the playfield's shape.
    static constexpr engine::Vec2 kDefaultScreen{540, 960};

    explicit HeadlessFrontend(bool paced = false, engine::Vec2 screen = kDefaultScreen)
        : paced_(paced), screen_(screen) {}

    bool Paced() const override { return paced_; }
    engine::Vec2 ScreenSize() const override { return screen_; }
    /// The only live input without a window: Ctrl+C or SIGTERM, as a quit.
    void Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) override {
        if (TakeStopRequest()) out.push_back({frame, engine::ScriptEvent::Kind::Quit, {}, {}, 0});
    }
    void Present() override {}
    engine::InputFeeder::Locator Locator() override { return {}; }
    bool SaveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "--screenshot: nothing was drawn in this run (no window and no offscreen drawing)";
        return false;
    }

private:
    bool paced_;
    engine::Vec2 screen_;
};

}  // namespace app
