#pragma once
// Measurements the synth tests make on rendered samples.
#include <cmath>
#include <cstddef>
#include <vector>

namespace synthtest {

/// Mean square of samples [first, last) (indices are clamped to the buffer).
inline double Energy(const std::vector<float>& s, std::size_t first = 0,
                     std::size_t last = static_cast<std::size_t>(-1)) {
    last = std::min(last, s.size());
    if (first >= last) return 0.0;
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(s[i]) * s[i];
    return sum / static_cast<double>(last - first);
}

/// Frequency estimated from sign changes between seconds `from` and `to`.
inline double ZeroCrossingHz(const std::vector<float>& s, int sampleRate, double from, double to) {
    const auto first = static_cast<std::size_t>(from * sampleRate);
    const auto last = std::min(s.size(), static_cast<std::size_t>(to * sampleRate));
    int crossings = 0;
    for (std::size_t i = first + 1; i < last; ++i) {
        if ((s[i - 1] < 0.0f) != (s[i] < 0.0f)) ++crossings;
    }
    return crossings / 2.0 / (static_cast<double>(last - first) / sampleRate);
}

}  // namespace synthtest
