#pragma once
// The main loop: before each frame the frontend's events and the script's events are fed, then
// the engine steps one fixed 1/60 s frame, then the script's checks and the recording's checks
// run and the frontend shows the frame. Headless frames run back to back; a paced frontend gets
// 60 Hz from the FramePacer. The game's own time never depends on the pacing: every frame is
// exactly 1/60 s of it.
#include <cstdint>
#include <optional>
#include <string>

#include "app/FramePacer.h"
#include "app/Frontend.h"

namespace engine {
class Engine;
class InputFeeder;
class ScriptRecorder;
class ScriptRunner;
}  // namespace engine

namespace app {

struct LoopResult {
    int64_t frames = 0;  // frames run
    std::string error;   // why the run stopped early (replay drift, a failed tap); empty if fine
};

class FrameLoop {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    FrameLoop(engine::Engine& engine, Frontend& frontend, engine::InputFeeder& feeder);

    void SetScript(engine::ScriptRunner* runner) { runner_ = runner; }
    void SetRecorder(engine::ScriptRecorder* recorder) { recorder_ = recorder; }
    /// Stop after this many frames. Without a limit the loop runs until quit is requested.
    void SetFrameLimit(std::optional<int64_t> frames) { limit_ = frames; }
    /// With a limit taken from a script: also run the frames that release a tap, or a press and
    /// release fed together, on the last one.
    void SetFinishTaps(bool finish) { finishTaps_ = finish; }
    /// A pacer other than the real clock (tests).
    void SetPacer(FramePacer pacer) { pacer_ = std::move(pacer); }

    LoopResult Run();

private:
    bool Continue(int64_t nextFrame) const;

    engine::Engine& engine_;
    Frontend& frontend_;
    engine::InputFeeder& feeder_;
    engine::ScriptRunner* runner_ = nullptr;
    engine::ScriptRecorder* recorder_ = nullptr;
    std::optional<int64_t> limit_;
    bool finishTaps_ = false;
    FramePacer pacer_;
};

}  // namespace app
