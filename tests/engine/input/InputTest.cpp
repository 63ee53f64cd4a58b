// What the game's per-frame pointer queries see for each way the events of a frame can arrive.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"

using engine::Input;
using engine::InputEvent;

namespace {

// One frame's latched pointer state as letters: D pressed this frame, H held, U released this
// frame, B back; "-" for none of them.
std::string Seen(const Input& in) {
    std::string s;
    if (in.down) s += 'D';
    if (in.held) s += 'H';
    if (in.up) s += 'U';
    if (in.back) s += 'B';
    return s.empty() ? "-" : s;
}

InputEvent Ev(char c, float x = 0) {
    switch (c) {
        case 'd': return {InputEvent::Kind::Down, {x, 0}};
        case 'm': return {InputEvent::Kind::Move, {x, 0}};
        case 'u': return {InputEvent::Kind::Up, {x, 0}};
        default: return {InputEvent::Kind::Back, {}};
    }
}

}  // namespace

TEST(Input, EveryEdgeReachesTheGameInOrderAtMostOnePerFrame) {
    struct Case {
        const char* what;
        std::vector<std::string> fed;  // events fed before each frame: d down, m move, u up, b back
        std::vector<std::string> seen;
    };
    const Case cases[] = {
        {"press, hold, release on separate frames", {"d", "", "u", ""}, {"DH", "H", "U", "-"}},
        {"a tap within one frame: press now, release next frame", {"du", "", ""}, {"DH", "U", "-"}},
        {"two taps within one frame", {"dudu", "", "", "", ""}, {"DH", "U", "DH", "U", "-"}},
        {"a release and a new press in one frame", {"d", "ud", "", "u"}, {"DH", "U", "DH", "U"}},
        {"a release without a press is no release", {"u", "", "m"}, {"-", "-", "-"}},
        {"a press while held (its release lost) is a new press", {"d", "d", "u"}, {"DH", "DH", "U"}},
        {"the back key behind a held-back release waits with it", {"dub", ""}, {"DH", "UB"}},
        {"a held-back release goes before what the next frame brings", {"du", "d", ""}, {"DH", "U", "DH"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Input in;
        std::vector<std::string> seen;
        for (const auto& frame : c.fed) {
            for (char e : frame) in.Feed(Ev(e));
            in.Latch();
            seen.push_back(Seen(in));
        }
        EXPECT_EQ(seen, c.seen);
    }
}

TEST(Input, PositionFollowsTheEventsOfTheEdgeFrame) {
    Input in;
    in.Feed(Ev('d', 1));
    in.Feed(Ev('m', 2));
    in.Feed(Ev('u', 3));
    in.Latch();
    EXPECT_EQ(in.position.x, 2);  // the move before the held-back release applied this frame
    EXPECT_TRUE(in.HasPending());
    in.Latch();
    EXPECT_EQ(in.position.x, 3);
    EXPECT_FALSE(in.HasPending());
}
