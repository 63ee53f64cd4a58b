/*
 * Holds a loop to a fixed frame rate: the first call to WaitForNextFrame only sets the time base,
 * and later calls sleep until their deadline or, when late, return at once.
 */
#include "app/FramePacer.h"

#include <chrono>
#include <cmath>
#include <thread>

namespace app {

namespace {
double SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
void SleepUntilSteady(double when) {
    const double wait = when - SteadySeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}
}  // namespace

FramePacer::FramePacer() : FramePacer(SteadySeconds, SleepUntilSteady) {}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil) : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void FramePacer::WaitForNextFrame() {
    const double t = now_();
    if (!started_) {
        started_ = true;
        base_ = t;
        next_ = 1;
        return;
    }
    const double deadline = base_ + static_cast<double>(next_) * kPeriod;
    if (t < deadline) {
        sleepUntil_(deadline);
    } else {
        // Late: keep at most kMaxCatchUp frames of backlog and move the base past the rest.
        const double late = t - deadline;
        const double keep = kMaxCatchUp * kPeriod;
        if (late > keep) {
            // Only whole periods are dropped, so later deadlines stay in step with the old ones:
            // 5.5 periods late gives floor(5.5 - 3) = 2 dropped and 3.5 kept. The 1e-9 stops
            // rounding error from turning an exact 2 into 1.
            const auto drop = static_cast<int64_t>(std::floor((late - keep) / kPeriod + 1e-9));
            if (drop > 0) {
                base_ += static_cast<double>(drop) * kPeriod;
                dropped_ += drop;
            }
        }
    }
    ++next_;
}

}  // namespace app
