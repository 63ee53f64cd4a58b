#pragma once
// One pointer (mouse or the primary touch) and the back key, latched once per frame. Events come
// from the app, a test or an input script through Feed; the game reads only the latched state.
//
/// Screen positions are in pixels with the origin at the bottom left (y up, like the world).
///
/// A frame latches at most one pointer edge. A press and its release fed for the same frame (a
/// touchpad tap, a synthetic click) reach the game on two frames: this frame reports the press
/// (PointerDown, PointerHeld), the next the release (PointerUp). Code written as "if pressed ...
/// else if released ..." so sees both, in order. Events behind a held-back edge wait with it, so
/// the order of everything fed is kept. A release while nothing is held is not a release.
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
    /// Applies the events fed since the last frame, up to the second pointer edge (see above);
    /// called by the engine at the start of a frame.
    void Latch();
    /// True while fed events wait for a later frame (a held-back edge).
    bool HasPending() const { return !pending_.empty(); }

    bool down = false, held = false, up = false, back = false;
    Vec2 position;
    Vec2 screenSize_{540, 960};
    bool multiTouch_ = false;

private:
    std::vector<InputEvent> pending_;
};

}  // namespace engine
