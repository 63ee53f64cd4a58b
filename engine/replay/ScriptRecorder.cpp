#include "engine/replay/ScriptRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/log/Log.h"

namespace engine {

bool ScriptRecorder::Open(const std::filesystem::path& file, const ScriptHeader& header, std::string& error) {
    out_.open(file, std::ios::binary | std::ios::trunc);
    if (!out_) {
        error = "cannot write recording '" + file.string() + "': " + std::strerror(errno);
        return false;
    }
    file_ = file;
    Line(FormatHeader(header));
    return true;
}

void ScriptRecorder::Event(const ScriptEvent& event) {
    // Every fed event comes here; formatting one costs allocations a run that records nothing
    // should not pay.
    if (event.kind == ScriptEvent::Kind::Check || !IsOpen()) return;
    Line(FormatEvent(event));
}

void ScriptRecorder::EndFrame(int64_t frame, const std::function<std::string()>& hash) {
    if (!IsOpen() || frame % kCheckInterval != 0) return;
    Line(FormatEvent({frame, ScriptEvent::Kind::Check, {}, hash(), 0}));
    lastCheck_ = frame;
}

void ScriptRecorder::Finish(int64_t lastFrame, const std::function<std::string()>& hash) {
    if (!IsOpen()) return;
    if (lastFrame >= 1 && lastFrame != lastCheck_) {
        Line(FormatEvent({lastFrame, ScriptEvent::Kind::Check, {}, hash(), 0}));
        lastCheck_ = lastFrame;
    }
    out_.close();
    if (!out_ && !failed_) Fail();
}

void ScriptRecorder::Fail() {
    failed_ = true;
    error_ = "cannot write recording '" + file_.string() + "': " + std::strerror(errno);
    // The run goes on; only the recording is lost, and the log says so once.
    Log("Recording: writing '", file_.string(), "' failed; the recording stops here");
}

void ScriptRecorder::Line(const std::string& text) {
    if (!IsOpen() || failed_) return;
    out_ << text << '\n';
    out_.flush();
    if (!out_) Fail();
}

}  // namespace engine
