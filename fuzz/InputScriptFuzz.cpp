// The input-script reader: any text is read or refused with a message, and a script it reads
// reads back the same when written out again (a recording replays what was recorded).
#include <cstdint>
#include <string>

#include "engine/replay/InputScript.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string error;
    const auto script = engine::ParseInputScript(fuzz::Text(data, size), "fuzz.input", error);
    if (!script) {
        if (error.rfind("fuzz.input:", 0) != 0) fuzz::Broken("a refusal that does not name the file: " + error);
        return 0;
    }
    std::string written = script->header ? engine::FormatHeader(*script->header) + "\n" : std::string();
    for (const auto& event : script->events) written += engine::FormatEvent(event) + "\n";
    const auto again = engine::ParseInputScript(written, "rewritten", error);
    if (!again) fuzz::Broken("a script written out does not read back: " + error + "\n" + written);
    if (again->events.size() != script->events.size()) fuzz::Broken("events lost in writing out:\n" + written);
    for (std::size_t i = 0; i < script->events.size(); ++i) {
        const auto& a = script->events[i];
        const auto& b = again->events[i];
        if (a.frame != b.frame || a.kind != b.kind || a.point.x != b.point.x || a.point.y != b.point.y ||
            a.text != b.text)
            fuzz::Broken("event " + std::to_string(i) + " reads back differently: " + engine::FormatEvent(a) + " / " +
                         engine::FormatEvent(b));
    }
    return 0;
}
