/*
 * Keeps the latest frame times and frame intervals in two rings, where a new entry overwrites the
 * oldest once kFrames are held.
 */
#include "app/diagnostics/FrameTimes.h"

namespace app {

void FrameTimes::Add(Frame frame) {
    frames_[next_] = frame;
    next_ = (next_ + 1) % kFrames;
    if (count_ < kFrames) ++count_;
}

void FrameTimes::AddInterval(float ms) {
    intervals_[nextInterval_] = ms;
    nextInterval_ = (nextInterval_ + 1) % kFrames;
    if (intervalCount_ < kFrames) ++intervalCount_;
}

// The mean interval turned into a rate: 10 ms and 30 ms give 1000 * 2 / 40 = 50, and no intervals
// give 0.
float FrameTimes::Fps() const {
    float total = 0;
    for (std::size_t i = 0; i < intervalCount_; ++i) total += intervals_[i];
    return total > 0 ? 1000.0f * static_cast<float>(intervalCount_) / total : 0;
}

}  // namespace app
