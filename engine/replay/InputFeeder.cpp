/*
 * Plays script events into the engine as input, pause and quit notifications. Feed handles one
 * event; a tap is pressed at once and its release queued in `releases_`, which BeginFrame sends
 * when a later frame starts. BeginFrame therefore has to keep being called, or a tapped pointer
 * stays down.
 */
#include "engine/replay/InputFeeder.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

InputFeeder::InputFeeder(Engine& engine) : engine_(engine) {}

void InputFeeder::BeginFrame(int64_t frame) {
    // Sends and removes every release that is due. Earlier frames count too, so a release is still
    // sent if its exact frame was skipped.
    std::erase_if(releases_, [&](const Release& r) {
        if (r.frame > frame) return false;
        engine_.input.Feed({InputEvent::Kind::Up, r.pixel});
        return true;
    });
}

bool InputFeeder::Feed(const ScriptEvent& e, std::string& error) {
    using K = ScriptEvent::Kind;
    // Script points are fractions of the screen, converted with the size at the time of the event.
    const Vec2 screen = engine_.input.screenSize_;
    switch (e.kind) {
        case K::Down: engine_.input.Feed({InputEvent::Kind::Down, FractionToPixel(e.point, screen)}); break;
        case K::Move: engine_.input.Feed({InputEvent::Kind::Move, FractionToPixel(e.point, screen)}); break;
        case K::Up: engine_.input.Feed({InputEvent::Kind::Up, FractionToPixel(e.point, screen)}); break;
        case K::Back: engine_.input.Feed({InputEvent::Kind::Back, {}}); break;
        case K::Suspend: engine_.NotifyPause(true); break;
        case K::Resume: engine_.NotifyPause(false); break;
        case K::Quit: engine_.NotifyQuit(); break;
        case K::Tap:
            if (!Tap(e, error)) return false;
            break;
        // Feeds nothing and returns before the listener is told; a failed tap also skips it.
        case K::Check: return true;
    }
    if (listener_) listener_(e);
    return true;
}

bool InputFeeder::Tap(const ScriptEvent& e, std::string& error) {
    auto fail = [&](const std::string& reason) {
        error = "tap " + e.text + ": " + reason;
        return false;
    };
    if (!locator_) return fail("no way to locate objects on screen yet");
    GameObject* object = FindObject(e.text);
    if (!object) return fail("no active object of that name at frame " + std::to_string(e.frame));
    std::optional<Vec2> pixel = locator_(*object);
    if (!pixel) return fail("object '" + object->Path() + "' is not on screen at frame " + std::to_string(e.frame));
    engine_.input.Feed({InputEvent::Kind::Down, *pixel});
    // The release repeats the pressed pixel, even if the object has moved since. A tap at frame
    // 120 is let go by BeginFrame(121).
    releases_.push_back({e.frame + 1, *pixel});
    return true;
}

}  // namespace engine
