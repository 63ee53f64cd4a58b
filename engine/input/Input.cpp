/*
 * Answers the game's static queries from the current engine's Input object and turns queued events
 * into the state of one frame. Latch clears the one-frame flags, while held and position carry
 * over from frame to frame.
 */
#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Input& Current() { return Engine::Current().input; }
}  // namespace

bool Input::PointerDown() { return Current().down; }
bool Input::PointerHeld() { return Current().held; }
bool Input::PointerUp() { return Current().up; }
Vec2 Input::PointerPosition() { return Current().position; }
bool Input::BackPressed() { return Current().back; }
Vec2 Input::ScreenSize() { return Current().screenSize_; }
bool Input::MultiTouchEnabled() { return Current().multiTouch_; }
void Input::SetMultiTouchEnabled(bool enabled) { Current().multiTouch_ = enabled; }

void Input::Latch() {
    down = up = back = false;
    std::size_t taken = 0;
    // Down, Up, Down fed together take three calls, one event each, because every one of them is
    // an edge.
    for (; taken < pending_.size(); ++taken) {
        const InputEvent& e = pending_[taken];
        // An Up with nothing held is no edge: it updates the position and never holds later events
        // back.
        const bool edge = e.kind == InputEvent::Kind::Down || (e.kind == InputEvent::Kind::Up && held);
        if (edge && (down || up)) break;  // the second edge of this frame waits for the next
        switch (e.kind) {
            case InputEvent::Kind::Down:
                // A press while held (a lost release) still counts as a new press.
                down = true;
                held = true;
                position = e.position;
                break;
            case InputEvent::Kind::Move: position = e.position; break;
            case InputEvent::Kind::Up:
                if (held) up = true;
                held = false;
                position = e.position;
                break;
            case InputEvent::Kind::Back: back = true; break;
        }
    }
    // The loop stopped at index taken, so exactly the applied events go and the rest keep their
    // order.
    pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(taken));
}

}  // namespace engine
