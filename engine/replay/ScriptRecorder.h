#pragma once
// Writes a replayable input script while a run goes: the header, every event the run was fed,
// a check line with the state hash every kCheckInterval frames, and one for the last frame.
//
/// Lines are flushed as they are written, so a run that crashes leaves a script up to its
/// last event.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/replay/InputScript.h"

namespace engine {

class ScriptRecorder {
public:
    static constexpr int64_t kCheckInterval = 300;

    /// Creates (or replaces) `file` and writes the header. False with `error` when it cannot.
    bool Open(const std::filesystem::path& file, const ScriptHeader& header, std::string& error);
    bool IsOpen() const { return out_.is_open(); }

    /// Records one fed event (checks are written by EndFrame, never copied).
    void Event(const ScriptEvent& event);
    /// After frame `frame`: writes its check line when the frame is a multiple of the interval.
    void EndFrame(int64_t frame, const std::function<std::string()>& hash);
    /// After the last frame: writes its check line unless EndFrame just did, and closes the file.
    void Finish(int64_t lastFrame, const std::function<std::string()>& hash);
    /// True once a write failed (a full disk): the recording is incomplete.
    bool Failed() const { return failed_; }
    /// "cannot write recording 'FILE': REASON" once Failed().
    const std::string& Error() const { return error_; }

private:
    void Line(const std::string& text);
    void Fail();

    std::ofstream out_;
    std::filesystem::path file_;
    int64_t lastCheck_ = 0;
    bool failed_ = false;
    std::string error_;
};

}  // namespace engine
