#include "app/AppOptions.h"

#include <CLI/CLI.hpp>
#include <ostream>

namespace app {

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
    ParsedCommandLine result;
    AppOptions& o = result.options;
    CLI::App cli{"Mokiri Plane: a vertical-scrolling shoot-'em-up.", "mokiri"};
    cli.set_version_flag("--version", std::string("mokiri ") + MOKIRI_VERSION);

    std::string dataDir, scene, input, record, dump, content, screenshot, window;
    uint64_t seed = 0;
    int64_t frames = 0;
    auto* optDataDir = cli.add_option("--data-dir", dataDir,
                                      "where the preferences live (default: $XDG_DATA_HOME/mokiri, else "
                                      "~/.local/share/mokiri); created if missing");
    auto* optSeed = cli.add_option("--seed", seed, "seed of the game's random source (default: from the clock)");
    auto* optScene = cli.add_option("--scene", scene, "start in this scene (default: the first of the build)");
    auto* optFrames = cli.add_option("--frames", frames, "stop after this many frames")->check(CLI::NonNegativeNumber);
    cli.add_flag("--headless", o.headless, "no window: run frames as fast as possible");
    auto* optInput = cli.add_option("--input", input, "replay this input script (docs/input-script.md)");
    auto* optRecord = cli.add_option("--record", record, "write the run's input and state checks to this file");
    auto* optDump = cli.add_option("--dump", dump, "write the state at the end as JSON (docs/dump.md)");
    auto* optContent = cli.add_option("--content", content, "the content folder (default: the installed one)");
    cli.add_flag("--validate", o.validate, "load and check all content, then exit");
    auto* optShot = cli.add_option("--screenshot", screenshot, "save the last frame as PNG (not available yet)");
    auto* optWindow = cli.add_option("--window", window, "window size WxH (not available yet)");
    cli.add_flag("--fullscreen", o.fullscreen, "full-screen window (not available yet)");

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
    if (optDataDir->count()) o.dataDir = dataDir;
    if (optSeed->count()) o.seed = seed;
    if (optScene->count()) o.scene = scene;
    if (optFrames->count()) o.frames = frames;
    if (optInput->count()) o.input = input;
    if (optRecord->count()) o.record = record;
    if (optDump->count()) o.dump = dump;
    if (optContent->count()) o.content = content;
    if (optShot->count()) o.screenshot = screenshot;
    if (optWindow->count()) o.window = window;
    return result;
}

}  // namespace app
