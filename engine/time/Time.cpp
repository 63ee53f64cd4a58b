/*
 * Static accessors over the clock of whichever engine is current at the call, so they keep no
 * state of their own.
 */
#include "engine/time/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
Clock& C() { return Engine::Current().clock; }
}  // namespace

float Time::DeltaTime() {
    // In a fixed step the caller gets the step's length instead of the frame's.
    Engine& e = Engine::Current();
    return e.InFixedStep() ? e.clock.fixedDeltaTime : e.clock.deltaTime;
}
float Time::UnscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::TimeScale() { return C().timeScale; }
void Time::SetTimeScale(float scale) { C().timeScale = scale > 0 ? scale : 0; }
double Time::Now() { return C().time; }
double Time::RealNow() { return C().realtime; }
float Time::FixedDeltaTime() { return C().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Zero or negative lengths are ignored and the previous one stays.
    if (seconds > 0) C().fixedDeltaTime = seconds;
}
int64_t Time::FrameCount() { return C().frame; }

}  // namespace engine
