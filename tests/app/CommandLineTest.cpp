// What the executable says and returns for each way its command line can be wrong or right.
#include <gtest/gtest.h>

#include "tests/app/RunProcess.h"

using namespace testing_app;

TEST(CommandLine, HelpListsEveryFlagAndVersionNamesTheRelease) {
    ProcessResult help = RunMokiri({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* flag :
         {"--help", "--version", "--data-dir", "--seed", "--scene", "--frames", "--headless", "--input", "--record",
          "--dump", "--validate", "--screenshot", "--window", "--fullscreen", "--content"})
        EXPECT_NE(help.out.find(flag), std::string::npos) << flag;
    ProcessResult version = RunMokiri({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, std::string("mokiri ") + MOKIRI_VERSION + "\n");
}

TEST(CommandLine, EachErrorIsOneLineAndANonZeroExit) {
    const auto dir = TestDir();
    WriteFile(dir / "bad.txt", "1 down 0.5 0.5\n# fine so far\n3 jump\n");
    WriteFile(dir / "file", "a file where a folder should be");
    const std::string data = (dir / "data").string();
    struct Case {
        std::vector<std::string> args;
        std::string line;  // the start of the one line on stderr
    };
    const Case cases[] = {
        {{"--bogus"}, "mokiri: The following argument was not expected: --bogus"},
        {{"--frames", "-3", "--headless"}, "mokiri: --frames: Value -3 not in range"},
        {{"--seed", "many", "--headless"}, "mokiri: Could not convert: --seed = many"},
        {{"--headless", "--data-dir", data, "--input", (dir / "missing.txt").string()},
         "mokiri: cannot read input script '" + (dir / "missing.txt").string() + "': No such file or directory"},
        {{"--headless", "--data-dir", data, "--input", (dir / "bad.txt").string()},
         "mokiri: " + (dir / "bad.txt").string() + ":3: unknown event 'jump'"},
        {{"--headless", "--data-dir", (dir / "file" / "data").string()},
         "mokiri: cannot create data directory '" + (dir / "file" / "data").string() + "': Not a directory"},
        {{"--headless", "--data-dir", data, "--record", (dir / "no" / "such" / "rec.txt").string()},
         "mokiri: cannot write recording '" + (dir / "no" / "such" / "rec.txt").string() + "'"},
        {{"--headless", "--data-dir", data, "--scene", "NoSuchScene"}, "mokiri: cannot start scene 'NoSuchScene': "},
    };
    for (const auto& c : cases) {
        ProcessResult r = RunMokiri(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.line;
        const auto lines = r.ErrLines();
        ASSERT_EQ(lines.size(), 1u) << r.err;
        EXPECT_EQ(lines[0].rfind(c.line, 0), 0u) << lines[0] << "\n  expected to start with\n" << c.line;
        EXPECT_EQ(r.out, "") << c.line;
    }
}

TEST(CommandLine, DefaultDataDirFollowsXdgThenHome) {
    const auto dir = TestDir();
    ProcessResult xdg = RunMokiri({"--headless", "--frames", "1", "--seed", "1"},
                                  {"XDG_DATA_HOME=" + (dir / "xdg").string(), "HOME=" + (dir / "home").string()});
    EXPECT_EQ(xdg.exitCode, 0) << xdg.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "xdg" / "mokiri" / "prefs.db"));
    // A relative XDG_DATA_HOME is not a valid setting and is ignored.
    ProcessResult home = RunMokiri({"--headless", "--frames", "1", "--seed", "1"},
                                   {"XDG_DATA_HOME=relative", "HOME=" + (dir / "home").string()});
    EXPECT_EQ(home.exitCode, 0) << home.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "home" / ".local" / "share" / "mokiri" / "prefs.db"));
}

TEST(CommandLine, RendererFlagsDrawOffscreenWhenHeadless) {
    const auto dir = TestDir();
    ProcessResult r = RunMokiri({"--headless", "--frames", "2", "--data-dir", (dir / "data").string(), "--window",
                                 "540x960", "--fullscreen", "--screenshot", (dir / "shot.png").string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(dir / "shot.png")) << r.err;
    ProcessResult bad = RunMokiri({"--headless", "--frames", "1", "--data-dir", (dir / "data").string(), "--window",
                                   "huge", "--screenshot", (dir / "shot2.png").string()});
    EXPECT_EQ(bad.exitCode, 0);
    EXPECT_NE(bad.err.find("--window huge: expected WIDTHxHEIGHT"), std::string::npos) << bad.err;
}
