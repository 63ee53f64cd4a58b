/*
 * Walks one script with two independent cursors: BeforeFrame feeds input and skips checks,
 * AfterFrame verifies checks and skips input. Both only move forward, so frames must be passed in
 * increasing order, with the engine's step between the two calls.
 */
#include "engine/replay/ScriptRunner.h"

namespace engine {

ScriptRunner::ScriptRunner(InputScript script, InputFeeder& feeder) : script_(std::move(script)), feeder_(feeder) {}

bool ScriptRunner::BeforeFrame(int64_t frame, std::string& error) {
    const auto& events = script_.events;
    for (; nextEvent_ < events.size() && events[nextEvent_].frame <= frame; ++nextEvent_) {
        const ScriptEvent& e = events[nextEvent_];
        if (e.kind == ScriptEvent::Kind::Check) continue;
        std::string reason;
        if (!feeder_.Feed(e, reason)) {
            error = script_.source + ":" + std::to_string(e.line) + ": " + reason;
            // The cursor stays on the failed event, so another call would try it again.
            return false;
        }
    }
    return true;
}

bool ScriptRunner::AfterFrame(int64_t frame, const std::function<std::string()>& hash, std::string& error) {
    const auto& events = script_.events;
    for (; nextCheck_ < events.size() && events[nextCheck_].frame <= frame; ++nextCheck_) {
        const ScriptEvent& e = events[nextCheck_];
        if (e.kind != ScriptEvent::Kind::Check) continue;
        // Taken afresh for each check line, from the state as it is now, so AfterFrame must run
        // before the next step.
        const std::string actual = hash();
        if (actual != e.text) {
            error = "replay drifted at frame " + std::to_string(e.frame) + ": expected " + e.text + ", got " + actual +
                    " (" + script_.source + ":" + std::to_string(e.line) + ")";
            return false;
        }
        ++checksPassed_;
    }
    return true;
}

// Scans from the check cursor without moving it; a mismatched check still counts as pending.
std::optional<int64_t> ScriptRunner::PendingCheckFrame() const {
    for (std::size_t i = nextCheck_; i < script_.events.size(); ++i)
        if (script_.events[i].kind == ScriptEvent::Kind::Check) return script_.events[i].frame;
    return std::nullopt;
}

}  // namespace engine
