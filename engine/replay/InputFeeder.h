#pragma once
// The one way script, recorded and live events reach the engine: pointer events become
// engine::Input events in pixels, the application notices become Engine::NotifyPause and
// NotifyQuit, and `tap NAME` becomes a press on the object's screen centre released a frame
// later. Whatever is fed is passed on to the listener (the recorder), so a recording holds
// exactly what the run was given.
//
/// Call BeginFrame(f) and then Feed() for the events of frame f before Engine::Step of that
/// frame; the events are latched by that Step.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/replay/InputScript.h"

namespace engine {

class Engine;
class GameObject;

class InputFeeder {
public:
    /// The centre of an object on screen, in the engine's pixels (origin bottom left), or no
    /// value when it is not on any camera.
    using Locator = std::function<std::optional<Vec2>(GameObject&)>;
    using Listener = std::function<void(const ScriptEvent&)>;

    explicit InputFeeder(Engine& engine);

    /// Until the app sets one, taps fail with "tap NAME: no way to locate objects on screen yet".
    void SetLocator(Locator locator) { locator_ = std::move(locator); }
    void SetListener(Listener listener) { listener_ = std::move(listener); }

    /// Feeds what frame `frame` starts with: releases of the taps pressed one frame earlier.
    void BeginFrame(int64_t frame);
    /// Feeds one event into the coming frame. A check line is not input and is ignored. Returns
    /// false with `error` set when a tap cannot find its object or place it on screen.
    bool Feed(const ScriptEvent& event, std::string& error);
    /// True while a tap's release is still to come.
    bool TapPending() const { return !releases_.empty(); }

private:
    bool Tap(const ScriptEvent& event, std::string& error);

    Engine& engine_;
    Locator locator_;
    Listener listener_;
    struct Release {
        int64_t frame;
        Vec2 pixel;
    };
    std::vector<Release> releases_;
};

}  // namespace engine
