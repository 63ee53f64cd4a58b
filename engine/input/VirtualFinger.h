#pragma once
// Keyboard and gamepad as the one finger the game knows. Held direction keys move a virtual
// finger at a steady speed after a short ease-in, the left stick moves it by how far it is
// pushed, and a held press button (Space, the pad's A or right trigger) is the finger down.
// The mouse and touch stay the finger too: the device used last decides where the virtual
// finger is, and while one device holds the finger the others' presses are ignored (two
// fingers would be a lost release to the game).
//
/// Positions are fractions of the playfield, origin top left, as input scripts write them; the
/// caller turns the edges into script events so that they are recorded and replayed as such.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class FingerDevice { None, Pointer, Keyboard, Gamepad };

struct FingerEdge {
    enum class Kind { Down, Move, Up } kind;
    Vec2 point;  // fractions, origin top left
};

/// What the keyboard and the gamepad do during one frame.
struct FingerControls {
    Vec2 keys;              // held direction keys, each axis -1, 0 or 1 (y down)
    bool keyPress = false;  // the keyboard's press button held
    Vec2 stick;             // left stick, each axis -1..1 (y down), dead zone already applied
    bool padPress = false;  // the pad's press button held
};

class VirtualFinger {
public:
    /// Playfield fractions per second along the playfield's height at full speed; along the
    /// width the same distance in pixels, so diagonals stay diagonal.
    static constexpr float kSpeed = 0.8f;
    /// Seconds from the first frame a key is held to full speed; it starts at kEaseStart of it.
    static constexpr float kEaseSeconds = 0.15f;
    static constexpr float kEaseStart = 0.3f;

    /// `aspect` is the playfield's width over its height.
    explicit VirtualFinger(float aspect = 9.0f / 16.0f) : aspect_(aspect) {}
    void SetAspect(float aspect) { aspect_ = aspect; }

    /// The mouse or a touch moved or pressed at `point`; `holding` tells whether it holds the
    /// finger now. The virtual finger follows it, so the keys carry on from where it was.
    void PointerUsed(Vec2 point, bool holding);
    /// Places the virtual finger (before a press that must land on something, such as the start
    /// circle) without an edge.
    void MoveTo(Vec2 point) { point_ = ClampPoint(point); }
    /// One frame of `dt` seconds: appends the finger's edges (a press, a move, a release).
    void Step(const FingerControls& controls, float dt, std::vector<FingerEdge>& out);
    /// The device lost mid-press (an unplugged pad): its hold ends with a release.
    void DeviceLost(FingerDevice device, std::vector<FingerEdge>& out);

    Vec2 Point() const { return point_; }
    /// The keyboard or the pad holds the finger (the pointer's own presses then wait).
    bool Held() const { return keyHolds_ || padHolds_; }
    /// The mouse or a touch holds the finger (the keys' and the pad's presses then wait).
    bool PointerHolds() const { return pointerHolds_; }
    /// The device used last.
    FingerDevice LastUsed() const { return last_; }

private:
    static Vec2 ClampPoint(Vec2 p) { return {Clamp01(p.x), Clamp01(p.y)}; }

    float aspect_;
    Vec2 point_{0.5f, 0.75f};
    FingerDevice last_ = FingerDevice::None;
    bool keyHolds_ = false, padHolds_ = false, pointerHolds_ = false;
    float keyHeldSeconds_ = 0;
    bool keyPressWas_ = false, padPressWas_ = false;
};

}  // namespace engine
