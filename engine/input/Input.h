#pragma once
// One pointer (mouse or the primary touch) and the back key, latched once per frame. Events come
// from the app, a test or an input script through Feed; the game reads only the latched state.
//
/// Screen positions are in pixels with the origin at the bottom left (y up, like the world).
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct InputEvent {
    enum class Kind { Down, Move, Up, Back } kind;
    Vec2 position;  // pixels; ignored for Back
};

class Input {
public:
    // ---- read by the game (state of the current frame)
    static bool PointerDown();      // pressed this frame
    static bool PointerHeld();      // down now
    static bool PointerUp();        // released this frame
    static Vec2 PointerPosition();  // last known position, pixels
    static bool BackPressed();      // back key pressed this frame
    static Vec2 ScreenSize();       // pixels of the playfield view
    static bool MultiTouchEnabled();
    static void SetMultiTouchEnabled(bool enabled);

    // ---- fed by the app / tests
    void Feed(const InputEvent& e) { pending_.push_back(e); }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    /// Applies the events fed since the last frame; called by the engine at the start of a frame.
    void Latch();

    bool down = false, held = false, up = false, back = false;
    Vec2 position;
    Vec2 screenSize_{540, 960};
    bool multiTouch_ = false;

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
