/*
 * Starts a coroutine that waits, counts and logs in an endless loop.
 */
#include "app/demo/DemoTicker.h"

#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"

namespace demo {

namespace {
const engine::Register<DemoTicker> kRegister = engine::Register<DemoTicker>("DemoTicker")
                                                   .Field("interval", &DemoTicker::interval)
                                                   .Field("ticks", &DemoTicker::ticks)
                                                   .Op("Tick", &DemoTicker::Tick);
}  // namespace

void DemoTicker::Start() { StartRoutine("Tick"); }

engine::Routine DemoTicker::Tick() {
    for (;;) {
        // The wait comes first, so no tick falls at the start; interval is read anew each round,
        // so a changed value applies from the next wait.
        co_await engine::Wait(interval);
        ++ticks;
        engine::Log("DemoTicker: tick ", ticks, " at frame ", engine::Time::FrameCount());
    }
}

}  // namespace demo
