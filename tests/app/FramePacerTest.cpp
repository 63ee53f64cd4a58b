// Frame pacing against a fake clock: deadlines from a fixed base, bounded catch-up.
#include <gtest/gtest.h>

#include <cmath>

#include "app/FramePacer.h"

namespace {
constexpr double kP = app::FramePacer::kPeriod;

// A clock that moves only by the work the test says a frame takes and by the pacer's sleeps.
struct FakeTime {
    double now = 100.0;
    std::vector<double> wokeAt;  // when each frame started
    app::FramePacer Pacer() {
        return app::FramePacer([this] { return now; }, [this](double when) { now = std::max(now, when); });
    }
    // Runs `frames` frames, each taking `work(i)` seconds after its start.
    void Run(app::FramePacer& pacer, int frames, const std::function<double(int)>& work) {
        for (int i = 0; i < frames; ++i) {
            pacer.WaitForNextFrame();
            wokeAt.push_back(now);
            now += work(i);
        }
    }
};
}  // namespace

TEST(FramePacer, DeadlinesComeFromTheBaseAndDoNotDrift) {
    FakeTime t;
    app::FramePacer pacer = t.Pacer();
    // Uneven work under one period: every frame still starts on its own deadline.
    t.Run(pacer, 6001, [](int i) { return (i % 3) * 0.004; });
    for (int n : {1, 2, 59, 600, 6000}) EXPECT_NEAR(t.wokeAt[n] - t.wokeAt[0], n * kP, 1e-9) << n;
    EXPECT_EQ(pacer.DroppedFrames(), 0);
}

TEST(FramePacer, ALateFrameIsCaughtUpWithoutDroppingTime) {
    FakeTime t;
    app::FramePacer pacer = t.Pacer();
    // Frame 10 takes 2.5 periods; the next frames run at once until the schedule is met again.
    t.Run(pacer, 20, [](int i) { return i == 10 ? 2.5 * kP : 0.001; });
    const double base = t.wokeAt[0];
    EXPECT_NEAR(t.wokeAt[15] - base, 15 * kP, 1e-9);
    EXPECT_NEAR(t.wokeAt[19] - base, 19 * kP, 1e-9);
    EXPECT_EQ(pacer.DroppedFrames(), 0);
}

TEST(FramePacer, AfterAStallAtMostThreeFramesCatchUpAndTheRestIsDropped) {
    FakeTime t;
    app::FramePacer pacer = t.Pacer();
    // Frame 5 stalls for ten periods.
    t.Run(pacer, 16, [](int i) { return i == 5 ? 10 * kP : 0.0; });
    const double stallEnd = t.wokeAt[5] + 10 * kP;
    // Frame 6 runs at once, then three catch-up frames back to back, then one period apart.
    for (int i : {6, 7, 8, 9}) EXPECT_NEAR(t.wokeAt[i], stallEnd, 1e-9) << i;
    EXPECT_NEAR(t.wokeAt[10], stallEnd + kP, 1e-9);
    EXPECT_NEAR(t.wokeAt[15], stallEnd + 6 * kP, 1e-9);
    EXPECT_EQ(pacer.DroppedFrames(), 6);
}
