/*
 * Steps the engine until a quit is requested, the frame limit is passed, or input or a replay
 * check fails. Input goes in before the step and the checks read the state after it. A failure
 * returns at once with its error, so that frame is neither recorded nor presented.
 */
#include "app/FrameLoop.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/replay/InputFeeder.h"
#include "engine/replay/ScriptRecorder.h"
#include "engine/replay/ScriptRunner.h"
#include "engine/replay/StateDump.h"

namespace app {

FrameLoop::FrameLoop(engine::Engine& engine, Frontend& frontend, engine::InputFeeder& feeder)
    : engine_(engine), frontend_(frontend), feeder_(feeder) {}

bool FrameLoop::Continue(int64_t nextFrame) const {
    if (engine_.QuitRequested()) return false;
    if (!limit_) return true;
    // Past the limit, frames run only while a tap or queued input is unfinished; a quit request
    // ends even those.
    return nextFrame <= *limit_ || (finishTaps_ && (feeder_.TapPending() || engine_.input.HasPending()));
}

LoopResult FrameLoop::Run() {
    LoopResult result;
    std::vector<engine::ScriptEvent> live;
    for (int64_t frame = engine_.clock.frame + 1; Continue(frame); ++frame) {
        if (frontend_.Paced()) pacer_.WaitForNextFrame();

        feeder_.BeginFrame(frame);
        live.clear();
        frontend_.Poll(frame, live);
        for (auto& e : live) {
            e.frame = frame;
            if (!feeder_.Feed(e, result.error)) return result;
        }
        if (runner_ && !runner_->BeforeFrame(frame, result.error)) return result;

        engine_.Step(kFrameSeconds);
        // Set after the step, so input that fails beforehand leaves the count at the last
        // completed frame.
        result.frames = engine_.clock.frame;

        // The hash is costly on big scenes: made at most once a frame, and only when asked.
        std::optional<std::string> hash;
        auto frameHash = [&]() -> std::string {
            if (!hash) hash = engine::StateHashText(engine_);
            return *hash;
        };
        if (runner_ && !runner_->AfterFrame(frame, frameHash, result.error)) return result;
        if (recorder_) recorder_->EndFrame(frame, frameHash);
        frontend_.Present();
    }
    return result;
}

}  // namespace app
