#pragma once
// The render and interface systems of a run, over the frontend's drawing backend or, without
// one, a headless backend: visibility callbacks, particles and widget presses work either way.
// Made after the engine and ended before it.
#include <filesystem>

#include "app/Frontend.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/replay/InputFeeder.h"
#include "engine/ui/UiSystem.h"

namespace app {

class RenderStack {
public:
    RenderStack(engine::Engine& engine, Frontend& frontend, const std::filesystem::path& contentRoot)
        : render_(engine, frontend.RenderBackend() ? *frontend.RenderBackend() : headless_, contentRoot),
          ui_(engine, &render_) {}

    engine::RenderSystem& Render() { return render_; }
    engine::UiSystem& Ui() { return ui_; }

private:
    engine::HeadlessBackend headless_;
    engine::RenderSystem render_;
    engine::UiSystem ui_;
};

/// Finds objects on screen through the interface and the cameras (for "tap NAME"), with or
/// without a window.
engine::InputFeeder::Locator ScreenLocator();

}  // namespace app
