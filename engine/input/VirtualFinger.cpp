/*
 * Merges keyboard and gamepad input into the edges of one finger that the pointer can also hold.
 * Step settles the presses first and moves the finger only while a key or pad hold lasts;
 * PointerUsed just records state and emits nothing. Edges come from comparing Held() before and
 * after, so a second device joining or leaving a hold adds none.
 */
#include "engine/input/VirtualFinger.h"

#include <algorithm>
#include <cmath>

namespace engine {

void VirtualFinger::PointerUsed(Vec2 point, bool holding) {
    point_ = ClampPoint(point);
    last_ = FingerDevice::Pointer;
    pointerHolds_ = holding;
}

void VirtualFinger::Step(const FingerControls& c, float dt, std::vector<FingerEdge>& out) {
    const bool wasHeld = Held();
    // A press counts on its rising edge only, so a button already down while the mouse held the
    // finger does not press it the moment the mouse lets go.
    const bool keyRise = c.keyPress && !keyPressWas_, padRise = c.padPress && !padPressWas_;
    keyPressWas_ = c.keyPress;
    padPressWas_ = c.padPress;
    if (!pointerHolds_) {
        if (keyRise) keyHolds_ = true;
        if (padRise) padHolds_ = true;
    }
    // Outside the pointer check above, so letting a button go ends its hold even while the pointer
    // is down.
    if (!c.keyPress) keyHolds_ = false;
    if (!c.padPress) padHolds_ = false;
    if (keyRise) last_ = FingerDevice::Keyboard;
    if (padRise) last_ = FingerDevice::Gamepad;

    if (!wasHeld && Held()) out.push_back({FingerEdge::Kind::Down, point_});
    if (wasHeld && !Held()) {
        out.push_back({FingerEdge::Kind::Up, point_});
        return;
    }

    const bool keysMove = c.keys.x != 0 || c.keys.y != 0;
    const bool stickMoves = c.stick.x != 0 || c.stick.y != 0;
    if (!keysMove) keyHeldSeconds_ = 0;
    // While the finger is up the directions belong to the focus of the buttons on screen.
    if (!Held() || (!keysMove && !stickMoves)) return;
    Vec2 step;
    if (keysMove) {
        // Starts at 0.3 of full speed; after 0.075 seconds, half the ease time, it is 0.3 + 0.7 *
        // 0.5 = 0.65.
        const float ease = kEaseStart + (1 - kEaseStart) * std::min(1.0f, keyHeldSeconds_ / kEaseSeconds);
        // Never zero here, as keysMove needs a nonzero axis. Dividing by it gives keys (1, 1)
        // about 0.71 on each axis, so diagonals are no faster.
        const float length = std::sqrt(c.keys.x * c.keys.x + c.keys.y * c.keys.y);
        step = {c.keys.x / length * ease, c.keys.y / length * ease};
        keyHeldSeconds_ += dt;
        last_ = FingerDevice::Keyboard;
    } else {
        const float length = std::sqrt(c.stick.x * c.stick.x + c.stick.y * c.stick.y);
        // Only a push longer than 1 is scaled down; a half push keeps its half speed.
        const float over = std::max(1.0f, length);
        step = {c.stick.x / over, c.stick.y / over};
        last_ = FingerDevice::Gamepad;
    }
    const Vec2 before = point_;
    point_ = ClampPoint({point_.x + step.x * kSpeed * dt / aspect_, point_.y + step.y * kSpeed * dt});
    // A finger pressed against the border is clamped back to the same point and reports no move.
    if (point_.x != before.x || point_.y != before.y) out.push_back({FingerEdge::Kind::Move, point_});
}

void VirtualFinger::DeviceLost(FingerDevice device, std::vector<FingerEdge>& out) {
    const bool wasHeld = Held();
    // The remembered press is cleared too, so a button held when the device returns counts as a
    // new press.
    if (device == FingerDevice::Gamepad) padHolds_ = padPressWas_ = false;
    if (device == FingerDevice::Keyboard) keyHolds_ = keyPressWas_ = false;
    if (wasHeld && !Held()) out.push_back({FingerEdge::Kind::Up, point_});
}

}  // namespace engine
