#pragma once
// The input-script format: one event per line, "FRAME EVENT ARGS", replayed at that frame.
//
//   # mokiri 0.1.0 seed 7 scene Demo      header (first line only), written by a recording
//   12 down 0.5 0.8                       pointer pressed at x = half the width, 80% down
//   13 move 0.52 0.78
//   20 up 0.52 0.78
//   30 tap ButtonPlay                     press on that object's centre, release next frame
//   40 back | suspend | resume | quit
//   300 check 1a2b3c4d5e6f7a8b            state hash after that frame (replays verify it)
//
/// X and Y are fractions of the screen (0..1, origin top left). Frames count from 1 and never go
/// backwards. Other lines starting with '#' and blank lines are ignored. Parsing stops at the
/// first bad line, with "FILE:LINE: reason".
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct ScriptEvent {
    enum class Kind { Down, Move, Up, Back, Suspend, Resume, Quit, Tap, Check };
    int64_t frame = 1;
    Kind kind = Kind::Back;
    Vec2 point;        // Down, Move, Up: fractions of the screen, origin top left
    std::string text;  // Tap: the object's name; Check: the hash, 16 lowercase hex digits
    int line = 0;      // line in the file it came from (0: not from a file)
};

struct ScriptHeader {
    std::string version;
    uint64_t seed = 0;
    std::string scene;
};

struct InputScript {
    std::string source;  // file name used in messages
    std::optional<ScriptHeader> header;
    std::vector<ScriptEvent> events;  // in file order, so frames never decrease
    /// The frame of the last event (0 for an empty script).
    int64_t LastFrame() const { return events.empty() ? 0 : events.back().frame; }
};

/// Parses a whole script; `sourceName` is what errors call the file. On failure returns no value
/// and sets `error` ("input.txt:12: unknown event 'jump'").
std::optional<InputScript> ParseInputScript(std::string_view text, std::string_view sourceName, std::string& error);
/// The largest script LoadInputScript reads: far beyond any recording (an hour of dragging is a
/// few MB), small enough that a wrong file given by mistake is refused rather than read.
constexpr std::size_t kMaxInputScriptBytes = std::size_t{64} << 20;

/// Reads and parses a file; a missing or unreadable file, a directory or a file over
/// kMaxInputScriptBytes is an error too ("cannot read input script 'FILE': REASON").
std::optional<InputScript> LoadInputScript(const std::filesystem::path& file, std::string& error);

/// One event as a script line (without the newline), so that ParseInputScript reads back the
/// same event: fractions are written in the shortest form that reads back the same float.
std::string FormatEvent(const ScriptEvent& event);
/// "# mokiri VERSION seed N scene NAME".
std::string FormatHeader(const ScriptHeader& header);

/// Event name as written in scripts ("down", "tap" ...).
const char* EventName(ScriptEvent::Kind kind);

/// A script point (fractions, origin top left) in the engine's pixels (origin bottom left).
Vec2 FractionToPixel(Vec2 fraction, Vec2 screenSize);
/// The inverse, for events that arrive in pixels (a window) and are recorded as fractions.
Vec2 PixelToFraction(Vec2 pixel, Vec2 screenSize);

}  // namespace engine
