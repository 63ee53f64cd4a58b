/*
 * Evaluates an animation curve at a given time: a binary search picks the key in force, whose
 * value is then held or blended towards the next key. The enum names are returned as static text.
 */
#include "engine/anim/Clip.h"

#include <algorithm>

namespace engine {

// The search finds the first key later than t, and one step back is the key in force; of keys
// sharing a time, the last wins.
std::size_t Curve::KeyAt(double t) const {
    auto it = std::upper_bound(times.begin(), times.end(), t);
    return it == times.begin() ? 0 : static_cast<std::size_t>(it - times.begin()) - 1;
}

void Curve::Sample(double t, float* out) const {
    const std::size_t n = times.size();
    const float* v = values.data();
    if (n == 0) return;
    const std::size_t k = KeyAt(t);
    if (n == 1 || t <= times[0] || k + 1 >= n || interpolation[k] == Interpolation::Constant) {
        std::copy_n(v + k * width, width, out);
        return;
    }
    const double span = times[k + 1] - times[k];
    float u = span > 0 ? static_cast<float>((t - times[k]) / span) : 1.0f;
    u = std::clamp(u, 0.0f, 1.0f);
    // Eases both ends: u = 0.25 becomes 0.0625 * 2.5 = 0.15625, while 0.5 stays 0.5.
    if (interpolation[k] == Interpolation::Smooth) u = u * u * (3.0f - 2.0f * u);
    const float* a = v + k * width;
    const float* b = a + width;
    for (std::size_t i = 0; i < width; ++i) out[i] = a[i] + (b[i] - a[i]) * u;
}

const char* WrapModeName(WrapMode mode) {
    switch (mode) {
        case WrapMode::Once: return "once";
        case WrapMode::Loop: return "loop";
        case WrapMode::PingPong: return "pingpong";
        case WrapMode::ClampForever: return "clampForever";
    }
    return "?";
}

const char* InterpolationName(Interpolation mode) {
    switch (mode) {
        case Interpolation::Constant: return "constant";
        case Interpolation::Linear: return "linear";
        case Interpolation::Smooth: return "smooth";
    }
    return "?";
}

}  // namespace engine
