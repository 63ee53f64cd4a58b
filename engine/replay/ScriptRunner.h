#pragma once
// Plays an input script into a run: before each frame it feeds that frame's events, after each
// frame it compares the state hash with the script's check lines for that frame.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/replay/InputFeeder.h"
#include "engine/replay/InputScript.h"

namespace engine {

class ScriptRunner {
public:
    ScriptRunner(InputScript script, InputFeeder& feeder);

    /// Feeds every event of frames up to `frame` not fed yet. False with `error`
    /// ("input.txt:30: tap ButtonPlay: ...") when one cannot be fed.
    bool BeforeFrame(int64_t frame, std::string& error);
    /// Checks the check lines of frames up to `frame`; `hash` is asked only when there is one.
    /// False at the first mismatch, with "replay drifted at frame 900: expected ..., got ...".
    bool AfterFrame(int64_t frame, const std::function<std::string()>& hash, std::string& error);

    const InputScript& Script() const { return script_; }
    int ChecksPassed() const { return checksPassed_; }
    /// The frame of the first check line not verified yet, if any: a run that ends before it
    /// (the game quit sooner than in the recording) has drifted too.
    std::optional<int64_t> PendingCheckFrame() const;

private:
    InputScript script_;
    InputFeeder& feeder_;
    std::size_t nextEvent_ = 0;
    std::size_t nextCheck_ = 0;
    int checksPassed_ = 0;
};

}  // namespace engine
