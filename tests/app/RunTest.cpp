// Whole runs of the executable: the demo, reproducible dumps, record and replay.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "tests/app/RunProcess.h"

using namespace testing_app;

namespace {
// Presses and drags over the demo's four seconds; the demo follows them and draws on each press.
const char* kInput =
    "# a player poking at the demo\n20 down 0.1 0.1\n40 move 0.8 0.3\n60 up 0.8 0.3\n90 down 0.5 0.9\n"
    "95 back\n130 up 0.5 0.9\n150 suspend\n151 resume\n200 down 0.3 0.3\n210 up 0.3 0.3\n";

// Adds the flags a run without a window needs. Each name gets its own data folder, so preferences
// saved by one run cannot change the outcome of a run with another name; runs given the same name
// in one test share their preferences.
std::vector<std::string> Headless(const std::filesystem::path& dir, const std::string& name,
                                  std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", (dir / (name + "-data")).string()});
    return args;
}
}  // namespace

// Both runs are given the same data folder on purpose, so this test spells out its flags instead
// of using Headless with two names. The contact count can reach 2 only if the second process reads
// what the first one stored.
TEST(Run, HeadlessDemoSaysWhatHappenedAndKeepsThePreference) {
    const auto dir = TestDir();
    const std::string data = (dir / "data").string();
    ProcessResult first = RunMokiri({"--headless", "--scene", "Demo", "--seed", "3", "--data-dir", data});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_NE(first.out.find("Demo: 3 objects moved"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Demo: the routine ticked 8 times"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Demo: the contact was logged: \"DemoContact: Probe touched Target at frame"),
              std::string::npos)
        << first.out;
    EXPECT_NE(first.out.find("Demo: the preference DemoContacts is now 1"), std::string::npos) << first.out;
    // Saved on quit, so the next run goes on from it.
    ProcessResult second = RunMokiri({"--headless", "--scene", "Demo", "--seed", "3", "--data-dir", data});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_NE(second.out.find("Demo: the preference DemoContacts is now 2"), std::string::npos) << second.out;
}

TEST(Run, SameSeedAndInputGiveTheSameDump_AnotherSeedDoesNot) {
    const auto dir = TestDir();
    WriteFile(dir / "input.txt", kInput);
    const std::string input = (dir / "input.txt").string();
    // Runs the demo once under its own name and returns the text of its dump. The exit code is
    // checked with EXPECT because ASSERT returns from the function without a value, which a lambda
    // returning a string does not allow.
    auto dump = [&](const std::string& name, const std::string& seed) {
        const auto file = dir / (name + ".json");
        ProcessResult r = RunMokiri(
            Headless(dir, name, {"--scene", "Demo", "--seed", seed, "--input", input, "--dump", file.string()}));
        EXPECT_EQ(r.exitCode, 0) << r.err;
        return ReadFile(file);
    };
    const std::string a = dump("a", "11"), b = dump("b", "11"), c = dump("c", "12");
    // Without this check, two dumps that were never written would both read as empty strings and
    // pass as equal.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
    // The input reached the game: the demo's pointer counted the three presses.
    const auto j = nlohmann::json::parse(a);
    bool found = false;
    for (const auto& o : j["objects"])
        if (o["path"] == "Cursor") {
            found = true;
            // kInput has a "down" at frames 20, 90 and 200, hence three. The moves, the back key
            // and the suspend and resume lines must not add to it.
            EXPECT_EQ(o["components"]["DemoPointer"]["presses"], 3);
        }
    // The loop checks nothing when no object has the path "Cursor", so the flag makes that case
    // fail.
    EXPECT_TRUE(found);
}

TEST(Run, DumpHasTheDocumentedShape) {
    const auto dir = TestDir();
    const auto file = dir / "dump.json";
    ProcessResult r = RunMokiri(
        Headless(dir, "x", {"--scene", "Demo", "--seed", "5", "--frames", "30", "--dump", file.string()}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const auto j = nlohmann::json::parse(ReadFile(file));
    EXPECT_EQ(j["frame"], 30);
    EXPECT_TRUE(j["time"].is_number());
    EXPECT_TRUE(j["realtime"].is_number());
    EXPECT_EQ(j["timeScale"], 1.0);
    EXPECT_EQ(j["seed"], 5);
    EXPECT_EQ(j["scene"]["name"], "Demo");
    EXPECT_TRUE(j["scene"]["index"].is_number_integer());
    ASSERT_TRUE(j["objects"].is_array());
    // An empty list would let the loop below pass without looking at a single object.
    ASSERT_FALSE(j["objects"].empty());
    for (const auto& o : j["objects"]) {
        EXPECT_TRUE(o["path"].is_string());
        EXPECT_TRUE(o["active"].is_boolean());
        ASSERT_TRUE(o["position"].is_array());
        EXPECT_EQ(o["position"].size(), 3u);
        for (const char* key : {"rotation", "scale"}) {
            ASSERT_TRUE(o[key].is_array()) << key;
            EXPECT_EQ(o[key].size(), 3u) << key;
        }
        EXPECT_TRUE(o["components"].is_object());
    }
    EXPECT_TRUE(j["statics"]["DemoContact"]["contacts"].is_number_integer());
    EXPECT_TRUE(j["prefs"].is_object());
    EXPECT_TRUE(j["log"].is_array());
    EXPECT_TRUE(j["sounds"].is_array());
}

TEST(Run, ARecordingReplaysAndATamperedOneStopsWithTheDriftingFrame) {
    const auto dir = TestDir();
    WriteFile(dir / "input.txt", kInput);
    const auto rec = dir / "rec.txt";
    ProcessResult recorded = RunMokiri(Headless(
        dir, "rec",
        {"--scene", "Demo", "--seed", "21", "--input", (dir / "input.txt").string(), "--record", rec.string()}));
    ASSERT_EQ(recorded.exitCode, 0) << recorded.err;
    const std::string text = ReadFile(rec);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the recording begins with the header line.
    EXPECT_EQ(text.rfind(std::string("# mokiri ") + MOKIRI_VERSION + " seed 21 scene Demo\n", 0), 0u) << text;
    EXPECT_NE(text.find("95 back\n"), std::string::npos);
    EXPECT_NE(text.find("150 suspend\n151 resume\n"), std::string::npos);
    // The run lasted as long as its script, and its last frame got a check line.
    const std::size_t check = text.find(" check ");
    // The position is used for arithmetic below, so the test has to stop here when there is no
    // check line.
    ASSERT_NE(check, std::string::npos) << text;

    // The header carries the seed and the scene: no flags needed to replay.
    ProcessResult replayed = RunMokiri(Headless(dir, "replay", {"--input", rec.string()}));
    EXPECT_EQ(replayed.exitCode, 0) << replayed.err;
    EXPECT_NE(replayed.out.find("replay: 1 state checks matched"), std::string::npos) << replayed.out;

    std::string tampered = text;
    // " check " is seven characters long, so this is the index of the first digit of the recorded
    // hash.
    const std::size_t hash = check + 7;
    // The digit is certain to change and stays a valid hex digit: a '0' becomes '1', anything else
    // becomes '0'. The length of the line stays the same, so the offsets found in the untouched
    // text still hold for the tampered one.
    tampered[hash] = tampered[hash] == '0' ? '1' : '0';
    WriteFile(dir / "tampered.txt", tampered);
    // Cuts out the frame number, which stands between the last line break before the check and the
    // check itself. From a line such as "210 check ..." it takes "210".
    const std::string frame = text.substr(text.rfind('\n', check) + 1, check - text.rfind('\n', check) - 1);
    ProcessResult drifted = RunMokiri(Headless(dir, "drift", {"--input", (dir / "tampered.txt").string()}));
    EXPECT_EQ(drifted.exitCode, 3);
    // The replay expects what the file says, which is the tampered hash, and gets what the run
    // computes, which is the hash first recorded. Both are 16 characters long.
    const std::string expected = "mokiri: replay drifted at frame " + frame + ": expected " +
                                 tampered.substr(hash, 16) + ", got " + text.substr(hash, 16);
    EXPECT_NE(drifted.err.find(expected), std::string::npos) << drifted.err << "\nexpected: " << expected;

    // A run that quits before a check of its recording has drifted too: the demo ends its show
    // long before frame 500.
    WriteFile(dir / "longer.txt", text + "500 check 0123456789abcdef\n");
    ProcessResult early = RunMokiri(Headless(dir, "early", {"--input", (dir / "longer.txt").string()}));
    // Quitting early gives the same exit code as a hash that differs, and the message tells the
    // two apart. The hash added for frame 500 can be any 16 digits, as the run ends before it
    // would be compared.
    EXPECT_EQ(early.exitCode, 3);
    EXPECT_NE(early.err.find("mokiri: replay drifted at frame "), std::string::npos) << early.err;
    EXPECT_NE(early.err.find(": the run quit before the check of frame 500\n"), std::string::npos) << early.err;
}

TEST(Run, ScriptsEndRunsAndHeadlessTapsFailClearly) {
    const auto dir = TestDir();
    WriteFile(dir / "quit.txt", "10 down 0.5 0.5\n25 quit\n");
    const auto dump = dir / "quit.json";
    ProcessResult quit = RunMokiri(Headless(
        dir, "q", {"--scene", "Demo", "--seed", "1", "--input", (dir / "quit.txt").string(), "--dump", dump.string()}));
    EXPECT_EQ(quit.exitCode, 0) << quit.err;
    // The quit line sets the last frame, so the dump is taken at 25, well after the press at 10.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dump))["frame"], 25);

    WriteFile(dir / "short.txt", "12 back\n");
    ProcessResult shortRun = RunMokiri(
        Headless(dir, "s",
                 {"--scene", "Demo", "--seed", "1", "--input", (dir / "short.txt").string(), "--dump", dump.string()}));
    EXPECT_EQ(shortRun.exitCode, 0) << shortRun.err;
    // There is no quit line here: the run ends with the frame of its last event, 12. The dump file
    // is the one used above, written anew by this run.
    EXPECT_EQ(nlohmann::json::parse(ReadFile(dump))["frame"], 12);

    // A script without events ends the run after frame 0; a click within the last frame gets
    // the frame that releases it.
    WriteFile(dir / "comments.txt", "# nothing to do\n\n");
    WriteFile(dir / "click.txt", "30 down 0.5 0.5\n30 up 0.5 0.5\n");
    const std::pair<std::string, int> lengths[] = {
        {"/dev/null", 0}, {(dir / "comments.txt").string(), 0}, {(dir / "click.txt").string(), 31}};
    // The first two scripts hold no events, one being an empty file and the other only a comment
    // and a blank line. In the third, press and release both fall on frame 30, and the run goes on
    // to frame 31.
    for (const auto& [script, frames] : lengths) {
        ProcessResult r = RunMokiri(
            Headless(dir, "e", {"--scene", "Demo", "--seed", "1", "--input", script, "--dump", dump.string()}));
        EXPECT_EQ(r.exitCode, 0) << script << r.err;
        EXPECT_EQ(nlohmann::json::parse(ReadFile(dump))["frame"], frames) << script;
    }

    WriteFile(dir / "tap.txt", "5 tap Nobody\n");
    ProcessResult tap = RunMokiri(
        Headless(dir, "t", {"--scene", "Demo", "--seed", "1", "--input", (dir / "tap.txt").string()}));
    // A tap whose target does not exist ends the run with code 3, the code also used for a replay
    // that drifted. The message names the script, the line in it (1) and the frame (5), so that a
    // wrong name in a long script can be found.
    EXPECT_EQ(tap.exitCode, 3);
    EXPECT_NE(tap.err.find("mokiri: " + (dir / "tap.txt").string() +
                           ":1: tap Nobody: no active object of that name at frame 5"),
              std::string::npos)
        << tap.err;
}

TEST(Run, AHeadlessTapOnTheDemoButtonPlaysTheSoundAndTheLoop) {
    const auto dir = TestDir();
    WriteFile(dir / "tap.txt", "60 tap ShowButton\n");
    const auto file = dir / "tap.json";
    ProcessResult r = RunMokiri(Headless(dir, "b",
                                         {"--scene", "Demo", "--seed", "2", "--input", (dir / "tap.txt").string(),
                                          "--frames", "120", "--dump", file.string()}));
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Demo: the button asked for 1 loop-the-loop\n"), std::string::npos) << r.out;
    const auto j = nlohmann::json::parse(ReadFile(file));
    // A click lands when the tap is released, one frame after the press.
    EXPECT_EQ(j["sounds"], (nlohmann::json::parse(R"([{ "frame": 61, "cue": "Play_CollectPowerUp" }])")));
    // Indexes the objects by path for the lookups below. Should two objects share a path, the
    // later one in the dump wins.
    std::map<std::string, nlohmann::json> byPath;
    for (const auto& o : j["objects"]) byPath[o["path"].get<std::string>()] = o;
    // Looking up a missing path with [] would quietly add a null entry, so the two paths are
    // checked with count first and the test stops if either is absent.
    ASSERT_TRUE(byPath.count("PlaneHolder/Bobber/Plane") && byPath.count("Interface/LiveLine"));
    EXPECT_EQ(byPath["Director"]["components"]["DemoDirector"]["shows"], 1);
    // Half-way round the loop the plane is far to the right of where it rests.
    const double away = byPath["PlaneHolder/Bobber/Plane"]["position"][0].get<double>() -
                        byPath["PlaneHolder/Bobber"]["position"][0].get<double>();
    EXPECT_GT(away, 3.0);
    // The press was the button's, not the cursor's.
    EXPECT_EQ(byPath["Cursor"]["components"]["DemoPointer"]["presses"], 0);
    const std::string caption = byPath["Interface/LiveLine"]["components"]["Text"]["text"];
    EXPECT_NE(caption.find("Routine ticks: 3    Loops: 1\n"), std::string::npos) << caption;
    EXPECT_NE(caption.find("DemoContact: Probe touched Target at frame "), std::string::npos) << caption;
}
