// How script events reach the engine: pointer in pixels, taps, application notices.
#include <gtest/gtest.h>

#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/replay/ScriptRunner.h"
#include "engine/time/Time.h"
#include "tests/engine/replay/ReplayHarness.h"

using testing_replay::ReplayHarness;
using testing_replay::Script;

namespace {
// Notes the pointer each frame and the application notices it gets.
class Probe : public engine::Component {
public:
    // Holds one entry for each Update, with the notices in between, so it also shows whether a
    // notice came before or after that frame's Update.
    std::vector<std::string> seen;

protected:
    void Update() override {
        const engine::Vec2 p = engine::Input::PointerPosition();
        std::string s = std::to_string(engine::Time::FrameCount()) + ":";
        if (engine::Input::PointerDown()) s += " down";
        if (engine::Input::PointerUp()) s += " up";
        if (engine::Input::BackPressed()) s += " back";
        // The position is noted only on a press or release, so a frame with just a move leaves a
        // bare "2:".
        if (engine::Input::PointerDown() || engine::Input::PointerUp())
            s += " " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
        seen.push_back(s);
    }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

// The harness is declared before the probe so that it is already built when the probe's object is
// created.
struct FeederFixture : ::testing::Test {
    ReplayHarness h;
    Probe* probe = engine::GameObject::Create("Probe")->AddComponent<Probe>();

    // Plays a script for a number of frames and returns an empty string or the first error. The
    // order matters: events are fed before Step so that the same frame's Update sees them, and a
    // failed event ends the run without stepping.
    std::string Run(int64_t frames, const std::string& text) {
        engine::ScriptRunner runner(Script(text), h.feeder);
        std::string error;
        for (int64_t f = 1; f <= frames; ++f) {
            h.feeder.BeginFrame(f);
            if (!runner.BeforeFrame(f, error)) return error;
            h.engine.Step(1.0 / 60.0);
        }
        return error;
    }
};
}  // namespace

TEST_F(FeederFixture, PointerEventsArriveInPixelsFromTheBottomLeft) {
    h.engine.input.SetScreenSize({540, 960});
    // Scripts give fractions from the top left, so y is turned over: 0.25 0.25 becomes 0.25 * 540
    // = 135 and (1 - 0.25) * 960 = 720, and 1 1 becomes 540, 0.
    ASSERT_EQ(Run(3, "1 down 0.25 0.25\n2 move 0.5 0.5\n3 up 1 1\n3 back\n"), "");
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"1: down 135,720", "2:", "3: up back 540,0"}));
}

TEST_F(FeederFixture, TapPressesOnTheObjectAndReleasesNextFrame) {
    ASSERT_EQ(Run(4, "2 tap Button\n"), "");
    // The harness places Button at world (1, 2) and locates it at 10 pixels a unit.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"1:", "2: down 10,20", "3: up 10,20", "4:"}));
}

TEST_F(FeederFixture, TapThatCannotBeDoneFailsWithItsLine) {
    EXPECT_EQ(Run(3, "1 back\n2 tap Nothing Here\n"),
              "script.txt:2: tap Nothing Here: no active object of that name at frame 2");
    h.button->SetActive(false);
    EXPECT_EQ(Run(1, "1 tap Button\n"), "script.txt:1: tap Button: no active object of that name at frame 1");
    h.button->SetActive(true);
    // A locator that finds no position and no locator at all are different failures, each with its
    // own message.
    h.feeder.SetLocator([](engine::GameObject&) { return std::optional<engine::Vec2>{}; });
    EXPECT_EQ(Run(1, "1 tap Button\n"), "script.txt:1: tap Button: object 'Button' is not on screen at frame 1");
    h.feeder.SetLocator({});
    EXPECT_EQ(Run(1, "1 tap Button\n"), "script.txt:1: tap Button: no way to locate objects on screen yet");
}

TEST_F(FeederFixture, SuspendResumeAndQuitAreApplicationNotices) {
    ASSERT_EQ(Run(3, "1 suspend\n2 resume\n3 quit\n"), "");
    // Each notice arrives before the Update of its frame. Quitting is only a request, so frame 3
    // still runs.
    EXPECT_EQ(probe->seen, (std::vector<std::string>{"pause", "1:", "resume", "2:", "quit", "3:"}));
    EXPECT_TRUE(h.engine.QuitRequested());
}

TEST_F(FeederFixture, TheListenerHearsEveryFedEventButNoCheck) {
    std::vector<std::string> heard;
    h.feeder.SetListener([&](const engine::ScriptEvent& e) { heard.push_back(engine::FormatEvent(e)); });
    // Checks are verified after the frame by the runner, never fed as input.
    ASSERT_EQ(Run(3, "1 down 0.5 0.5\n1 check 0000000000000000\n2 tap Button\n"), "");
    // A tap is heard once, as the line in the script, not as the press and release it turns into.
    EXPECT_EQ(heard, (std::vector<std::string>{"1 down 0.5 0.5", "2 tap Button"}));
}
