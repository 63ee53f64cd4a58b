/*
 * Turns argv into an AppOptions, or into an exit code with its text already printed. CLI11
 * collects most values as plain strings; those with a set format are checked after the parse, so a
 * refusal can name the flag, the value and the reason in one line. Switches bind straight to the
 * options, while other values are copied only if their flag was given, so an empty optional means
 * an absent flag. The first refusal ends the work.
 */
#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>
#include <ostream>
#include <type_traits>

#include "engine/platform/Clock.h"

namespace app {

namespace {

// A whole number of the flag's type, refused rather than wrapped or saturated when it does not fit.
template <typename T>
bool ParseWholeNumber(const std::string& text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    // from_chars stops at the first character it cannot use and still succeeds, so the end test is
    // what refuses "12x". By then out already holds 12: callers must not use it after a false
    // return.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size()) return false;
    // from_chars accepts a minus sign only for signed types: "-1" reaches this test as an int64_t,
    // but has already failed above as a uint64_t.
    if constexpr (std::is_signed_v<T>) return out >= 0;
    return true;
}

template <typename T>
std::string WholeNumberRange() {
    return "expected a whole number from 0 to " + std::to_string(std::numeric_limits<T>::max());
}

}  // namespace

std::optional<std::pair<int, int>> ParseWindowSize(const std::string& text) {
    int w = 0, h = 0;
    char x = 0, extra = 0;
    // The fourth conversion is there to fail: "540x960" fills three fields, "540x960p" fills four
    // and "540x" only two, so exactly 3 means that nothing is missing and nothing trails.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return std::nullopt;
    if (w < kWindowSideMin || h < kWindowSideMin || w > kWindowSideMax || h > kWindowSideMax) return std::nullopt;
    return std::make_pair(w, h);
}

std::optional<StaticSetting> ParseStaticSetting(const std::string& text) {
    const std::size_t dot = text.find('.'), eq = text.find('=');
    // The last test refuses both an empty field and a '=' ahead of the dot. "Gun.rate=1.5" has its
    // dot at 3 and its first '=' at 8, giving "Gun", "rate" and "1.5"; "Gun.=5" has them at 3 and
    // 4 and is refused.
    if (dot == std::string::npos || eq == std::string::npos || dot == 0 || eq <= dot + 1) return std::nullopt;
    return StaticSetting{text.substr(0, dot), text.substr(dot + 1, eq - dot - 1), text.substr(eq + 1)};
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine result;
    AppOptions& o = result.options;
    CLI::App cli{"Mokiri Plane: a vertical-scrolling shoot-'em-up.", "mokiri"};
    cli.set_version_flag("--version", std::string("mokiri ") + MOKIRI_VERSION);

    // CLI11 keeps references to these strings and writes them during parse, so they must live at
    // least until it returns.
    std::string dataDir, seed, scene, frames, input, record, dump, content, screenshot, window, clock;
    std::vector<std::string> sets;
    auto* optDataDir = cli.add_option("--data-dir", dataDir,
                                      "where the preferences live (default: $XDG_DATA_HOME/mokiri, else "
                                      "~/.local/share/mokiri); created if missing");
    auto* optSeed = cli.add_option("--seed", seed, "seed of the game's random source (default: from the clock)");
    auto* optScene = cli.add_option("--scene", scene, "start in this scene (default: the game's first scene)");
    auto* optFrames = cli.add_option("--frames", frames, "stop after this many frames");
    cli.add_flag("--headless", o.headless, "no window: run frames as fast as possible");
    auto* optInput = cli.add_option("--input", input, "replay this input script (docs/input-script.md)");
    auto* optRecord = cli.add_option("--record", record, "write the run's input and state checks to this file");
    auto* optDump = cli.add_option("--dump", dump, "write the state at the end as JSON (docs/dump.md)");
    auto* optContent = cli.add_option("--content", content, "the content folder (default: the installed one)");
    cli.add_flag("--validate", o.validate, "load and check all content, then exit");
    auto* optShot = cli.add_option("--screenshot", screenshot, "save the last frame as PNG");
    auto* optWindow = cli.add_option("--window", window, "window size WxH (default: fits the screen)");
    cli.add_flag("--fullscreen", o.fullscreen, "full-screen window (F11 or Alt+Enter switch it)");
    std::string fps;
    auto* optFps = cli.add_option("--fps", fps, "show at most N frames a second, without vsync (10 to 240)");
    auto* optClock = cli.add_option("--clock", clock,
                                    "the local date and time the run starts at, YYYY-MM-DDTHH:MM[:SS]; it runs on "
                                    "from there (default: the computer's clock)");
    cli.add_flag("--autopilot", o.autopilot, "a bot flies, seeing only the screen and using only the pointer");
    std::string until;
    auto* optUntil = cli.add_option("--autopilot-until", until,
                                    "the autopilot quits the run once this scene has loaded");
    // One value per --set keeps the option from swallowing the arguments after it; TakeAll gathers
    // the repeats instead of rejecting them.
    cli.add_option("--set", sets, "set a class-wide field before the first scene loads: Class.field=VALUE (repeatable)")
        ->expected(1)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    // CLI11 reports help and version by throwing. Both types derive from ParseError, so their
    // handlers must stay ahead of the general one, or --help would end as a usage error.
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        out << cli.help();
        result.exitNow = kExitOk;
        return result;
    } catch (const CLI::CallForVersion&) {
        out << cli.version() << '\n';
        result.exitNow = kExitOk;
        return result;
    } catch (const CLI::ParseError& e) {
        err << "mokiri: " << e.what() << " (see mokiri --help)\n";
        result.exitNow = kExitUsage;
        return result;
    }
    // Returns a copy of result whose options may be only partly filled, so a caller has to look at
    // exitNow before using them.
    auto refuse = [&](const std::string& flag, const std::string& value, const std::string& reason) {
        err << "mokiri: " << flag << ' ' << value << ": " << reason << " (see mokiri --help)\n";
        result.exitNow = kExitUsage;
        return result;
    };
    // The count, not the text, tells whether a flag was given, so an empty value is refused by the
    // check rather than taken for an absent flag.
    if (optSeed->count()) {
        uint64_t n = 0;
        if (!ParseWholeNumber(seed, n)) return refuse("--seed", seed, WholeNumberRange<uint64_t>());
        o.seed = n;
    }
    if (optFrames->count()) {
        int64_t n = 0;
        if (!ParseWholeNumber(frames, n)) return refuse("--frames", frames, WholeNumberRange<int64_t>());
        o.frames = n;
    }
    if (optWindow->count()) {
        if (!ParseWindowSize(window))
            return refuse("--window", window,
                          "expected WIDTHxHEIGHT, each from " + std::to_string(kWindowSideMin) + " to " +
                              std::to_string(kWindowSideMax));
        o.window = window;
    }
    if (optClock->count()) {
        // Only the text is kept. RunApp parses it again and has no error message for a bad moment,
        // so it has to be stopped here.
        if (!engine::SetClock::ParseMoment(clock))
            return refuse("--clock", clock, "expected a local date and time YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS");
        o.clock = clock;
    }
    if (optFps->count()) {
        // Read as 64 bits and range-checked before the cast: with a 32-bit int, 4294967306 would
        // narrow to 10 and pass.
        int64_t n = 0;
        if (!ParseWholeNumber(fps, n) || n < kFpsMin || n > kFpsMax)
            return refuse("--fps", fps, "expected a whole number from 10 to 240");
        o.fps = static_cast<int>(n);
    }
    // Only the shape is checked here; whether the class and field exist is found when RunApp
    // applies the settings.
    for (const std::string& s : sets) {
        std::optional<StaticSetting> setting = ParseStaticSetting(s);
        if (!setting) return refuse("--set", s, "expected Class.field=VALUE");
        o.sets.push_back(std::move(*setting));
    }
    if (optUntil->count()) {
        if (!o.autopilot) return refuse("--autopilot-until", until, "only with --autopilot");
        o.autopilotUntil = until;
    }
    // The value slot carries the other flag, so the message starts "mokiri: --autopilot --input
    // FILE:" and names both sides of the conflict.
    if (o.autopilot && optInput->count())
        return refuse("--autopilot", "--input " + input, "the autopilot and a script cannot both hold the pointer");
    // These values are passed on unchecked; a data directory that cannot be made or a script that
    // cannot be loaded is reported by RunApp.
    if (optDataDir->count()) o.dataDir = dataDir;
    if (optScene->count()) o.scene = scene;
    if (optInput->count()) o.input = input;
    if (optRecord->count()) o.record = record;
    if (optDump->count()) o.dump = dump;
    if (optContent->count()) o.content = content;
    if (optShot->count()) o.screenshot = screenshot;
    return result;
}

}  // namespace app
