#pragma once
// The turn shared by turrets and homing rockets: the object's local down axis (where their art
// points its nose) swings towards a target by a fixed number of degrees per frame, not per
// second, so a rocket at 30 frames a second turns half as fast as at 60.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace mokiri::aim {

/// Radians to degrees as the turn has always been computed (single precision).
inline constexpr float kRadToDeg = 57.29578f;

/// The rotation about z that points the local down axis from `from` at `to`.
inline float DownAt(engine::Vec3 from, engine::Vec3 to) {
    const engine::Vec3 d = to - from;
    return std::atan2(d.y, d.x) * kRadToDeg + 90;
}

/// `current` moved towards `wanted` along the shorter way round, by at most `maxStep` degrees.
inline float StepTowards(float current, float wanted, float maxStep) {
    const float delta = engine::DeltaAngle(current, wanted);
    if (std::fabs(delta) <= maxStep) return current + delta;
    return current + (delta > 0 ? maxStep : -maxStep);
}

/// Turns `o`'s local rotation about z towards pointing its down axis at `target`.
inline void TurnDownAxisTowards(engine::GameObject& o, engine::Vec3 target, float maxStep) {
    engine::Vec3 e = o.LocalEulerAngles();
    e.z = StepTowards(e.z, DownAt(o.Position(), target), maxStep);
    o.SetLocalEulerAngles(e);
}

}  // namespace mokiri::aim
