#pragma once
// Paces frames to 60 Hz of real time. Deadlines are computed from a fixed base time (frame n is
// due at base + n / 60 s), never accumulated, so rounding never drifts. After a stall the loop
// catches up at most kMaxCatchUp frames back to back, then drops the rest of the lost time.
#include <cstdint>
#include <functional>

namespace app {

class FramePacer {
public:
    static constexpr double kPeriod = 1.0 / 60.0;
    static constexpr int kMaxCatchUp = 3;

    using Now = std::function<double()>;                  // seconds, monotonic
    using SleepUntil = std::function<void(double when)>;  // same clock

    /// The steady clock and a real sleep.
    FramePacer();
    FramePacer(Now now, SleepUntil sleepUntil);

    /// Returns when the next frame is due (at once when it is late).
    void WaitForNextFrame();
    /// Frames' worth of time dropped so far.
    int64_t DroppedFrames() const { return dropped_; }

private:
    Now now_;
    SleepUntil sleepUntil_;
    bool started_ = false;
    double base_ = 0;
    int64_t next_ = 0;
    int64_t dropped_ = 0;
};

}  // namespace app
