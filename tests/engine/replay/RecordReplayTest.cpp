// A recorded run replays to the same state hashes, and a run that departs from the recording is
// stopped at the first check it fails.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/replay/ScriptRecorder.h"
#include "tests/engine/replay/ReplayHarness.h"

using namespace testing_replay;

namespace {
// Presses, drags and taps spread over 1000 frames, so the Chaser moves and draws at random.
const char* kPlay =
    "10 down 0.2 0.3\n40 move 0.6 0.4\n200 up 0.6 0.4\n350 tap Button\n500 down 0.9 0.9\n"
    "520 move 0.1 0.95\n700 up 0.1 0.95\n710 back\n800 down 0.5 0.5\n990 up 0.5 0.5\n";

engine::InputScript Load(const std::filesystem::path& file) {
    std::string error;
    auto script = engine::LoadInputScript(file, error);
    EXPECT_TRUE(script) << error;
    return script ? *script : engine::InputScript{};
}
}  // namespace

TEST(RecordReplay, ARecordingReplaysToTheSameChecks) {
    const auto first = TempFile("first.txt"), second = TempFile("second.txt");
    {
        ReplayHarness h(7);
        RunResult r = h.Run(1000, Script(kPlay), first);
        ASSERT_EQ(r.error, "");
    }
    const auto checks = CheckLines(first);
    // Every 300 frames, and the last frame.
    ASSERT_EQ(checks.size(), 4u);
    EXPECT_EQ(checks[0].substr(0, 10), "300 check ");
    EXPECT_EQ(checks[3].substr(0, 11), "1000 check ");

    engine::InputScript recorded = Load(first);
    ASSERT_TRUE(recorded.header);
    EXPECT_EQ(recorded.header->seed, 7u);
    EXPECT_EQ(recorded.header->scene, "ReplayTest");
    {
        ReplayHarness h(recorded.header->seed);
        RunResult r = h.Run(recorded.LastFrame(), recorded, second);
        EXPECT_EQ(r.error, "");
        EXPECT_EQ(r.checksPassed, 4);
    }
    // The replay's own recording is the same file: the same events and the same hashes.
    std::ifstream a(first), b(second);
    std::string textA((std::istreambuf_iterator<char>(a)), {}), textB((std::istreambuf_iterator<char>(b)), {});
    EXPECT_EQ(textA, textB);
}

TEST(RecordReplay, TheHashesDependOnTheSeed) {
    const auto seven = TempFile("seven.txt"), eight = TempFile("eight.txt");
    ReplayHarness(7).Run(600, Script(kPlay), seven);
    ReplayHarness(8).Run(600, Script(kPlay), eight);
    const auto a = CheckLines(seven), b = CheckLines(eight);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_NE(a[1], b[1]);
}

TEST(RecordReplay, DriftIsCaughtAtTheFirstCheckAfterIt) {
    const auto file = TempFile("run.txt");
    ReplayHarness(7).Run(1000, Script(kPlay), file);
    engine::InputScript recorded = Load(file);
    const std::string expected = CheckLines(file)[2].substr(10);  // the check of frame 900

    // A change of behaviour after frame 650 that the recording does not know about.
    ReplayHarness h(7);
    RunResult r = h.Run(1000, recorded, std::nullopt, [&](int64_t frame) {
        if (frame == 650) h.player->GetComponent<Chaser>()->score += 1;
    });
    EXPECT_EQ(r.frames, 900);
    EXPECT_EQ(r.checksPassed, 2);
    const std::string prefix = "replay drifted at frame 900: expected " + expected + ", got ";
    ASSERT_EQ(r.error.substr(0, prefix.size()), prefix) << r.error;
    EXPECT_NE(r.error.substr(prefix.size(), 16), expected);
    EXPECT_NE(r.error.find("run.txt:"), std::string::npos);
}

TEST(RecordReplay, AnEditedEventDriftsFromThere) {
    const auto file = TempFile("run.txt");
    ReplayHarness(7).Run(1000, Script(kPlay), file);
    std::ifstream in(file);
    std::string text((std::istreambuf_iterator<char>(in)), {});
    // A press that became a move: one random draw fewer from frame 500 on.
    const std::string from = "500 down 0.9 0.9", to = "500 move 0.9 0.9";
    ASSERT_NE(text.find(from), std::string::npos);
    text.replace(text.find(from), from.size(), to);

    ReplayHarness h(7);
    RunResult r = h.Run(1000, Script(text));
    EXPECT_EQ(r.checksPassed, 1);  // frame 300 still matches
    EXPECT_EQ(r.error.rfind("replay drifted at frame 600: ", 0), 0u) << r.error;
}
