#pragma once
// The frontend of a run flown by the autopilot: the real frontend shows the frames and gives
// the window's keys and quit; the pointer is the autopilot's alone, so a hand on the mouse
// cannot fight it. Its events are fed and recorded like a player's.
#include <optional>
#include <string>

#include "app/Frontend.h"
#include "app/autopilot/Autopilot.h"

namespace app::autopilot {

class AutopilotFrontend final : public Frontend {
public:
    AutopilotFrontend(Frontend& inner, std::optional<std::string> untilScene)
        : inner_(inner), pilot_(std::move(untilScene)) {}

    bool Paced() const override { return inner_.Paced(); }
    engine::Vec2 ScreenSize() const override { return inner_.ScreenSize(); }
    void Poll(int64_t frame, std::vector<engine::ScriptEvent>& out) override {
        using Kind = engine::ScriptEvent::Kind;
        own_.clear();
        inner_.Poll(frame, own_);
        for (const auto& e : own_)
            if (e.kind != Kind::Down && e.kind != Kind::Move && e.kind != Kind::Up && e.kind != Kind::Tap)
                out.push_back(e);
        pilot_.Poll(frame, inner_.ScreenSize(), out);
    }
    void Present() override { inner_.Present(); }
    engine::InputFeeder::Locator Locator() override { return inner_.Locator(); }
    bool SaveScreenshot(const std::filesystem::path& file, std::string& error) override {
        return inner_.SaveScreenshot(file, error);
    }
    engine::RenderBackend* RenderBackend() override { return inner_.RenderBackend(); }

private:
    Frontend& inner_;
    Autopilot pilot_;
    std::vector<engine::ScriptEvent> own_;
};

}  // namespace app::autopilot
