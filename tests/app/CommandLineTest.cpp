// What the executable says and returns for each way its command line can be wrong or right.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>

#include "app/StartScene.h"
#include "tests/app/RunProcess.h"

using namespace testing_app;

// The flag list is kept by hand, so a new flag has to be added here to be covered. Only its
// presence in the help text is tested, not the wording around it.
TEST(CommandLine, HelpListsEveryFlagAndVersionNamesTheRelease) {
    ProcessResult help = RunMokiri({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag :
         {"--help", "--version", "--data-dir", "--seed", "--scene", "--frames", "--headless", "--input", "--record",
          "--dump", "--validate", "--screenshot", "--window", "--fullscreen", "--content", "--set", "--clock"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    EXPECT_EQ(help.out.find("not available"), std::string::npos) << help.out;  // every flag works
    ProcessResult version = RunMokiri({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("mokiri ") + MOKIRI_VERSION + "\n");
}

// Each case runs the executable once and must end in exit code 2, with a single stderr line that
// begins as expected and nothing on stdout.
TEST(CommandLine, EachErrorIsOneLineAndANonZeroExit) {
    const auto dir = TestDir();
    // The first two lines are valid, an event and a comment, and the third holds the unknown
    // event. The expected message says :3:, which shows that comment lines are counted too.
    WriteFile(dir / "bad.txt", "1 down 0.5 0.5\n# fine so far\n3 jump\n");
    // A plain file standing where a parent folder is needed makes creating the data directory fail
    // with "Not a directory", whatever permissions the test runs with.
    WriteFile(dir / "file", "a file where a folder should be");
    const std::string data = (dir / "data").string();
    struct Case {
        std::vector<std::string> args;
        std::string line;  // the start of the one line on stderr
    };
    // The limit is 2^64 - 1, the largest unsigned 64-bit value; frames stop at the signed limit,
    // 2^63 - 1. The cases try -1 and a number of twenty nines, neither of which may wrap round to
    // a usable seed.
    const std::string seedRange = ": expected a whole number from 0 to 18446744073709551615 (see mokiri --help)";
    const std::string framesRange = ": expected a whole number from 0 to 9223372036854775807 (see mokiri --help)";
    const std::string empty = (dir / "empty").string();
    // The folder has to exist: one case passes it as an input script to be told it is a directory,
    // another as a content folder without build.json.
    std::filesystem::create_directories(empty);
    // Just the start of each message is listed, so a case can stop before text that varies, such
    // as the class names after "there are:". Some values have the right form but break a rule:
    // 540x10 has a height under 90, and 2026-02-30 is no real date.
    const Case cases[] = {
        {{"--bogus"}, "mokiri: The following argument was not expected: --bogus"},
        {{"--frames", "-3", "--headless"}, "mokiri: --frames -3" + framesRange},
        {{"--frames", "99999999999999999999", "--headless"}, "mokiri: --frames 99999999999999999999" + framesRange},
        {{"--seed", "many", "--headless"}, "mokiri: --seed many" + seedRange},
        {{"--seed", "-1", "--headless"}, "mokiri: --seed -1" + seedRange},
        {{"--seed", "99999999999999999999", "--headless"}, "mokiri: --seed 99999999999999999999" + seedRange},
        {{"--window", "huge"}, "mokiri: --window huge: expected WIDTHxHEIGHT, each from 90 to 8192"},
        {{"--window", "540x10"}, "mokiri: --window 540x10: expected WIDTHxHEIGHT"},
        {{"--set", "MokiriPlane.mainGunLvl"}, "mokiri: --set MokiriPlane.mainGunLvl: expected Class.field=VALUE"},
        {{"--clock", "tomorrow"}, "mokiri: --clock tomorrow: expected a local date and time YYYY-MM-DDTHH:MM"},
        {{"--clock", "2026-02-30T10:00"}, "mokiri: --clock 2026-02-30T10:00: expected a local date and time"},
        {{"--headless", "--data-dir", data, "--set", "Nobody.level=1"},
         "mokiri: --set Nobody.level=1: no class 'Nobody' with class-wide fields (there are: "},
        {{"--headless", "--data-dir", data, "--set", "MokiriPlane.nothing=1"},
         "mokiri: --set MokiriPlane.nothing=1: MokiriPlane has no class-wide field 'nothing' (it has: "},
        {{"--headless", "--data-dir", data, "--set", "MokiriPlane.mainGunLvl=ten"},
         "mokiri: --set MokiriPlane.mainGunLvl=ten: MokiriPlane.mainGunLvl is int: expected an integer"},
        {{"--headless", "--data-dir", data, "--set", "MokiriPlane.mainGunLvl=2.5"},
         "mokiri: --set MokiriPlane.mainGunLvl=2.5: MokiriPlane.mainGunLvl is int: expected an integer"},
        {{"--headless", "--data-dir", data, "--set", "MokiriPlane.mainGunLvl=99999999999"},
         "mokiri: --set MokiriPlane.mainGunLvl=99999999999: MokiriPlane.mainGunLvl is int: expected an integer from "
         "-2147483648 to 2147483647"},
        {{"--headless", "--data-dir", data, "--input", (dir / "missing.txt").string()},
         "mokiri: cannot read input script '" + (dir / "missing.txt").string() + "': No such file or directory"},
        {{"--headless", "--data-dir", data, "--input", empty},
         "mokiri: cannot read input script '" + empty + "': it is a directory"},
        {{"--headless", "--data-dir", data, "--input", (dir / "bad.txt").string()},
         "mokiri: " + (dir / "bad.txt").string() + ":3: unknown event 'jump'"},
        {{"--headless", "--data-dir", (dir / "file" / "data").string()},
         "mokiri: cannot create data directory '" + (dir / "file" / "data").string() + "': Not a directory"},
        {{"--headless", "--data-dir", data, "--record", (dir / "no" / "such" / "rec.txt").string()},
         "mokiri: cannot write recording '" + (dir / "no" / "such" / "rec.txt").string() + "'"},
        {{"--headless", "--data-dir", data, "--scene", "NoSuchScene"},
         "mokiri: unknown scene 'NoSuchScene': the scenes of "},
        // The folder is named as it was given.
        {{"--headless", "--data-dir", data, "--content", empty + "/"},
         "mokiri: content folder '" + empty + "/': empty/build.json: the file does not exist"},
    };
    for (const auto& c : cases) {
        ProcessResult r = RunMokiri(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.line;
        const auto lines = r.ErrLines();
        // Ends the test when the count is wrong, because lines[0] would not exist if stderr were
        // empty.
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0] << "\n  expected to start with\n" << c.line;
        EXPECT_EQ(r.out, "") << c.line;
    }
}

TEST(CommandLine, AnUnknownSceneIsAnsweredWithTheBuildsScenes) {
    const auto dir = TestDir();
    ProcessResult r = RunMokiri({"--headless", "--data-dir", (dir / "data").string(), "--scene", "Wods"});
    EXPECT_EQ(r.exitCode, 2);
    // The match covers the first two names in build order, so scenes added after Woods do not
    // disturb it, while a change to those two does.
    EXPECT_NE(r.err.find("build.json are Demo, Woods"), std::string::npos) << r.err;
}

// These command lines are well formed and fail on their output, so the runs end in exit code 3,
// not the 2 of a bad command line.
TEST(CommandLine, WhatCannotBeWrittenAtTheEndFailsTheRun) {
    const auto dir = TestDir();
    const std::string data = (dir / "data").string();
    const std::string missing = (dir / "no" / "such").string();
    struct Case {
        std::vector<std::string> args;
        std::string line;  // a line of stderr starting with this
    };
    // On Linux /dev/full can be opened but refuses writes with "No space left on device", so those
    // cases fail when data is written. The path in a missing folder cannot be opened at all.
    const Case cases[] = {
        {{"--screenshot", missing + "/shot.png"}, "mokiri: cannot write " + missing + "/shot.png"},
        {{"--screenshot", "/dev/full"}, "mokiri: cannot write /dev/full"},
        {{"--record", "/dev/full"}, "mokiri: cannot write recording '/dev/full': No space left on device"},
        {{"--dump", "/dev/full"}, "mokiri: cannot write the dump to '/dev/full'"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args{"--headless", "--scene", "Demo", "--frames", "3", "--data-dir", data};
        args.insert(args.end(), c.args.begin(), c.args.end());
        ProcessResult r = RunMokiri(args);
        EXPECT_EQ(r.exitCode, 3) << c.line << "\n" << r.err;
        bool found = false;
        // Other stderr lines are allowed here, so one matching line is enough; found stays true
        // once set.
        for (const auto& line : r.ErrLines()) found = found || line.rfind(c.line, 0) == 0;
        EXPECT_TRUE(found) << r.err << "\n  expected a line starting with\n" << c.line;
    }
}

TEST(CommandLine, WithoutSceneTheGameStartsAtTheBuildsFirstSceneOrItsMainMenu) {
    struct Case {
        std::vector<std::string> build;
        std::optional<std::string> first;
    };
    // A scene other than Demo at position 0 wins, even when MainScene is listed later. With Demo
    // at position 0, MainScene is taken if present, otherwise the scene that follows. A list with
    // nothing but Demo, or an empty one, gives no scene.
    const Case cases[] = {
        {{"Demo", "Woods"}, "Woods"},     // the engine's demo is not the game
        {{"Splash", "Woods"}, "Splash"},  // a splash screen at position 0 opens the game
        {{"Woods", "Demo", "MainScene"}, "Woods"},
        {{"Demo", "Woods", "MainScene"}, "MainScene"},  // no splash yet: the main menu
        {{"Demo"}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(app::FirstPlayableScene(c.build), c.first) << c.build.size();

    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    ProcessResult r = RunMokiri(
        {"--headless", "--frames", "1", "--data-dir", (dir / "data").string(), "--dump", dump.string()});
    // Without a successful run there may be no dump to parse, so the test ends here.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(ReadFile(dump));
    EXPECT_EQ(j["scene"]["name"], "MainScene");
    // The index is the scene's place in the content's build list, so a scene inserted before
    // MainScene changes this number.
    EXPECT_EQ(j["scene"]["index"], 8);
}

TEST(CommandLine, SetReachesAMomentOfALaterStage) {
    const auto dir = TestDir();
    const auto dump = dir / "dump.json";
    const std::string data = (dir / "data").string();
    // A first run writes the new player's profile (all levels 0), whatever was set before.
    ASSERT_EQ(RunMokiri({"--headless", "--scene", "Woods", "--frames", "1", "--data-dir", data}).exitCode, 0);
    ProcessResult r = RunMokiri({"--headless", "--scene", "Woods", "--frames", "2", "--data-dir", data, "--dump",
                                 dump.string(), "--set", "LevelGenerator.currentStage=13", "--set",
                                 "MokiriPlane.mainGunLvl=10"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto statics = nlohmann::json::parse(ReadFile(dump))["statics"];
    EXPECT_EQ(statics["LevelGenerator"]["currentStage"], 13);
    // Both runs share the data folder, so the second one starts with a saved profile whose levels
    // are 0. Reading 10 after two frames shows that the value from --set stands over the saved
    // one.
    EXPECT_EQ(statics["MokiriPlane"]["mainGunLvl"], 10);
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
    const auto dir = TestDir();
    // No --data-dir is given, and the second argument supplies the environment. The two variables
    // name different folders, so the place of prefs.db tells which one was followed.
    ProcessResult xdg = RunMokiri({"--headless", "--frames", "1", "--seed", "1"},
                                  {"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + (dir / "home").string()});
    EXPECT_EQ(xdg.exitCode, 0) << xdg.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "mokiri" / "prefs.db"));
    // A relative XDG_DATA_HOME is not a valid setting and is ignored.
    ProcessResult home = RunMokiri({"--headless", "--frames", "1", "--seed", "1"},
                                   {"XDG_DATA_HOME=relative", "HOME=" + (dir / "home").string()});
    EXPECT_EQ(home.exitCode, 0) << home.err;
    // The .local/share folder under HOME is the default that the XDG base directory standard gives
    // for user data.
    EXPECT_TRUE(std::filesystem::exists(dir / "home" / ".local" / "share" / "mokiri" / "prefs.db"));
}

// A window size and full screen given together with --headless must be accepted, not refused. The
// test checks that the picture file exists, not what it shows.
TEST(CommandLine, RendererFlagsDrawOffscreenWhenHeadless) {
    const auto dir = TestDir();
    ProcessResult r = RunMokiri({"--headless", "--frames", "2", "--data-dir", (dir / "data").string(), "--window",
                                 "540x960", "--fullscreen", "--screenshot", (dir / "shot.png").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png")) << r.err;
}
