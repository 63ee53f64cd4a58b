// The keyboard, the pad and the pointer sharing the one finger, frame by frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/VirtualFinger.h"

using engine::FingerControls;
using engine::FingerDevice;
using engine::FingerEdge;
using engine::VirtualFinger;

namespace {

constexpr float kDt = 1.0f / 60;

// One frame's input as letters: k the keyboard's press button, p the pad's, > the right key,
// s the stick pushed right, m the mouse holding the finger (M: the mouse moved, not holding).
FingerControls Controls(const std::string& frame, VirtualFinger& finger) {
    FingerControls c;
    for (char ch : frame) {
        if (ch == 'k') c.keyPress = true;
        if (ch == 'p') c.padPress = true;
        if (ch == '>') c.keys.x = 1;
        if (ch == 's') c.stick.x = 1;
    }
    if (frame.find('m') != std::string::npos) finger.PointerUsed({0.2f, 0.2f}, true);
    if (frame.find('M') != std::string::npos) finger.PointerUsed({0.2f, 0.2f}, false);
    return c;
}

// The edges of one frame as letters: D press, M move, U release; "-" for none.
std::string Edges(const std::vector<FingerEdge>& edges) {
    std::string s;
    for (const FingerEdge& e : edges)
        s += e.kind == FingerEdge::Kind::Down ? 'D' : e.kind == FingerEdge::Kind::Up ? 'U' : 'M';
    return s.empty() ? "-" : s;
}

}  // namespace

TEST(VirtualFinger, KeysStickAndButtonsMapOntoOneFinger) {
    struct Case {
        const char* what;
        std::vector<std::string> frames;
        std::vector<std::string> edges;
    };
    const Case cases[] = {
        {"space held is the finger down, released the finger up", {"k", "k", "", ""}, {"D", "-", "U", "-"}},
        {"the pad's button the same", {"p", "p", ""}, {"D", "-", "U"}},
        {"keys move the finger only while it is down", {">", "k>", "k>", ">"}, {"-", "DM", "M", "U"}},
        {"the stick moves it", {"p", "ps", "p"}, {"D", "M", "-"}},
        {"both buttons at once: one press, up when the last lets go",
         {"k", "kp", "p", "", "p"},
         {"D", "-", "-", "U", "D"}},
        {"a press while the mouse holds is ignored", {"m", "mk", "Mk", "k", "", "k"}, {"-", "-", "-", "-", "-", "D"}},
        {"a button held through a mouse press does not press afterwards",
         {"k", "k", "", "m", "mp", "Mp", "p"},
         {"D", "-", "U", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VirtualFinger finger;
        std::vector<std::string> seen;
        for (const std::string& frame : c.frames) {
            std::vector<FingerEdge> edges;
            const FingerControls controls = Controls(frame, finger);
            finger.Step(controls, kDt, edges);
            seen.push_back(Edges(edges));
        }
        EXPECT_EQ(seen, c.edges);
    }
}

TEST(VirtualFinger, TheLastDeviceUsedDecidesWhereTheFingerIs) {
    VirtualFinger finger;
    std::vector<FingerEdge> edges;
    finger.PointerUsed({0.1f, 0.9f}, false);
    EXPECT_EQ(finger.LastUsed(), FingerDevice::Pointer);
    finger.Step({.keyPress = true}, kDt, edges);
    ASSERT_EQ(edges.size(), 1u);
    EXPECT_FLOAT_EQ(edges[0].point.x, 0.1f);  // the keys carry on from the mouse
    EXPECT_FLOAT_EQ(edges[0].point.y, 0.9f);
    EXPECT_EQ(finger.LastUsed(), FingerDevice::Keyboard);
    finger.Step({.stick = {0, -1}, .padPress = true}, kDt, edges);
    EXPECT_EQ(finger.LastUsed(), FingerDevice::Gamepad);
    EXPECT_LT(finger.Point().y, 0.9f);
}

TEST(VirtualFinger, KeysEaseInToASteadySpeedAndStayOnThePlayfield) {
    VirtualFinger finger(0.5f);
    finger.MoveTo({0, 0.5f});
    std::vector<FingerEdge> edges;
    std::vector<float> steps;
    float x = 0;
    for (int i = 0; i < 30; ++i) {
        finger.Step({.keys = {1, 0}, .keyPress = true}, kDt, edges);
        steps.push_back(finger.Point().x - x);
        x = finger.Point().x;
    }
    EXPECT_NEAR(steps[0], VirtualFinger::kSpeed * VirtualFinger::kEaseStart * kDt / 0.5f, 1e-6);
    EXPECT_LT(steps[0], steps[5]);
    // Full speed: the same pixels per frame across as down (a half-wide field: twice the fraction).
    EXPECT_NEAR(steps[20], VirtualFinger::kSpeed * kDt / 0.5f, 1e-6);
    EXPECT_NEAR(steps[20], steps[25], 1e-6);
    for (int i = 0; i < 60; ++i) finger.Step({.keys = {1, -1}, .keyPress = true}, kDt, edges);
    EXPECT_EQ(finger.Point().x, 1.0f);
    EXPECT_GE(finger.Point().y, 0.0f);
    edges.clear();
    finger.Step({.keys = {1, 0}, .keyPress = true}, kDt, edges);
    EXPECT_TRUE(edges.empty());  // pinned at the edge: no move to report
}

TEST(VirtualFinger, ALostPadLiftsItsHoldButNotTheKeyboards) {
    VirtualFinger finger;
    std::vector<FingerEdge> edges;
    finger.Step({.padPress = true}, kDt, edges);
    finger.DeviceLost(FingerDevice::Gamepad, edges);
    EXPECT_EQ(Edges(edges), "DU");
    edges.clear();
    finger.Step({.keyPress = true, .padPress = true}, kDt, edges);
    finger.DeviceLost(FingerDevice::Gamepad, edges);
    EXPECT_EQ(Edges(edges), "D");
    EXPECT_TRUE(finger.Held());
}
