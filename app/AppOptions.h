#pragma once
// The command line of `mokiri` (docs/cli.md).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {

/// Exit codes of the executable.
enum ExitCode : int {
    kExitOk = 0,
    kExitContentProblems = 1,  // --validate found problems
    kExitUsage = 2,            // bad command line or set-up: nothing ran
    kExitRunFailed = 3,        // the run went wrong: a replay drifted, a tap found nothing, no dump
};

/// `--set Class.field=VALUE`: VALUE is still text; the run reads it with the field's own type.
struct StaticSetting {
    std::string type;
    std::string field;
    std::string value;
};

struct AppOptions {
    std::optional<std::filesystem::path> dataDir;
    std::optional<uint64_t> seed;
    std::optional<std::string> scene;
    std::optional<int64_t> frames;
    bool headless = false;
    std::optional<std::filesystem::path> input;
    std::optional<std::filesystem::path> record;
    std::optional<std::filesystem::path> dump;
    std::optional<std::filesystem::path> content;
    bool validate = false;
    std::optional<std::filesystem::path> screenshot;
    std::optional<std::string> window;  // already checked by ParseWindowSize
    bool fullscreen = false;
    std::optional<int> fps;                     // --fps: a cap on shown frames instead of vsync
    std::vector<StaticSetting> sets;            // in command-line order
    std::optional<std::string> clock;           // --clock: the local moment the run starts at, already checked
    bool autopilot = false;                     // the bot flies (app/autopilot)
    std::optional<std::string> autopilotUntil;  // the bot quits once this scene has loaded
};

struct ParsedCommandLine {
    AppOptions options;
    /// Set when the program should end now with this code (--help, --version, a bad flag);
    /// the text to print is already printed.
    std::optional<int> exitNow;
};

/// Frames a second `--fps` accepts.
constexpr int kFpsMin = 10, kFpsMax = 240;
/// Sides `--window` accepts, in window points.
constexpr int kWindowSideMin = 90, kWindowSideMax = 8192;
/// "540x960" (or "540X960") as a size; nullopt for anything else.
std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text);
/// "Class.field=VALUE" split in three (VALUE may be empty or hold '=' and '.'); nullopt when
/// the shape is wrong.
std::optional<StaticSetting> ParseStaticSetting(const std::string& text);

/// Parses argv. Help and version go to `out`; an error is one line on `err`.
ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace app
