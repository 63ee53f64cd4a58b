#pragma once
// Frame time of the running engine. Scaled values follow the global time scale (1 in play, 0.1 in
// slow time, 0 in pause); unscaled values are real time.
#include <cstdint>

namespace engine {

/// Times compare with this tolerance, so that sixty frames of 1/60 s make exactly one second.
constexpr double kTimeEpsilon = 1e-6;

struct Clock {
    double time = 0;              // scaled seconds since start
    double realtime = 0;          // real seconds since start
    float deltaTime = 0;          // scaled duration of the current frame
    float unscaledDeltaTime = 0;  // real duration of the current frame
    float timeScale = 1;
    float fixedDeltaTime = 1.0f / 60.0f;  // scaled seconds per physics step
    double fixedAccumulator = 0;
    int64_t frame = 0;  // frames started so far; the first frame is 1
};

class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float TimeScale();
    /// Negative scales are taken as 0.
    static void SetTimeScale(float scale);
    static double Now();
    static double RealNow();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float seconds);
    static int64_t FrameCount();
};

}  // namespace engine
