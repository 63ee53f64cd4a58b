#pragma once
// The time each of the last frames took, the game's step and the drawing apart, for the
// diagnostics overlay. Real time only: nothing here reaches the game.
#include <array>
#include <cstddef>

namespace app {

class FrameTimes {
public:
    static constexpr std::size_t kFrames = 240;
    struct Frame {
        float stepMs = 0, drawMs = 0;
    };

    void Add(Frame frame);
    std::size_t Count() const { return count_; }
    /// The i-th kept frame, oldest first.
    Frame At(std::size_t i) const { return frames_[(next_ + kFrames - count_ + i) % kFrames]; }
    /// Frames a second over the kept frames' real intervals (0 before two frames).
    float Fps() const;
    /// Real time between two shown frames, as measured by the caller.
    void AddInterval(float ms);

private:
    std::array<Frame, kFrames> frames_{};
    std::array<float, kFrames> intervals_{};
    std::size_t next_ = 0, count_ = 0, nextInterval_ = 0, intervalCount_ = 0;
};

}  // namespace app
