// The input-script format: what parses into which event, and the message for every bad line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Random.h"
#include "engine/replay/InputScript.h"

using engine::ScriptEvent;
using K = engine::ScriptEvent::Kind;

namespace {
// The name handed over is only a label for messages, which is why the expected errors in the
// tables below begin with "input.txt:".
std::optional<engine::InputScript> Parse(const std::string& text, std::string& error) {
    return engine::ParseInputScript(text, "input.txt", error);
}
}  // namespace

// Runs each row as a script of its own, so one line must give exactly one event, with its frame,
// kind, point and text all compared.
TEST(InputScript, GoodLinesBecomeEvents) {
    struct Case {
        const char* line;
        int64_t frame;
        K kind;
        // Kinds without a position expect {}, which also checks that the parser leaves the point
        // at its default for them.
        engine::Vec2 point;
        // Holds the object name for a tap and the hash for a check; the other kinds expect it
        // empty.
        const char* text;
    };
    // The less plain rows fix what the parser tolerates: blanks and tabs around the words, a
    // carriage return left by Windows line ends, a name with a space in it, and numbers such as
    // 1e-1 or .25. A hash may be written in upper case but comes back in lower case, so later
    // comparisons need not care about case.
    const Case cases[] = {
        {"12 down 0.5 0.8", 12, K::Down, {0.5f, 0.8f}, ""},
        {"13 move 0 1", 13, K::Move, {0, 1}, ""},
        {"14 up 1 0", 14, K::Up, {1, 0}, ""},
        {"  15\tback  ", 15, K::Back, {}, ""},
        {"16 suspend", 16, K::Suspend, {}, ""},
        {"17 resume\r", 17, K::Resume, {}, ""},
        {"18 quit", 18, K::Quit, {}, ""},
        {"19 tap ButtonPlay", 19, K::Tap, {}, "ButtonPlay"},
        {"20 tap LoadingHolder 1", 20, K::Tap, {}, "LoadingHolder 1"},
        {"300 check 1A2B3C4D5E6F7A8B", 300, K::Check, {}, "1a2b3c4d5e6f7a8b"},
        {"21 down 1e-1 .25", 21, K::Down, {0.1f, 0.25f}, ""},
    };
    for (const auto& c : cases) {
        std::string error;
        auto script = Parse(c.line, error);
        // An ASSERT, because the next lines dereference the result and a failed parse has no
        // script to look into.
        ASSERT_TRUE(script) << c.line << ": " << error;
        ASSERT_EQ(script->events.size(), 1u) << c.line;
        const ScriptEvent& e = script->events[0];
        EXPECT_EQ(e.frame, c.frame) << c.line;
        EXPECT_EQ(e.kind, c.kind) << c.line;
        EXPECT_EQ(e.point, c.point) << c.line;
        EXPECT_EQ(e.text, c.text) << c.line;
        EXPECT_EQ(e.line, 1) << c.line;
    }
}

TEST(InputScript, CommentsBlankLinesAndTheHeader) {
    std::string error;
    auto script = Parse(
        "# mokiri 0.1.0 seed 42 scene Main Scene\n\n# a comment\n   # indented\n5 back\n"
        "# mokiri 9 seed x scene later lines are plain comments\n",
        error);
    ASSERT_TRUE(script) << error;
    ASSERT_TRUE(script->header);
    EXPECT_EQ(script->header->version, "0.1.0");
    EXPECT_EQ(script->header->seed, 42u);
    // The scene name is the rest of the header line, so the space in it must survive.
    EXPECT_EQ(script->header->scene, "Main Scene");
    ASSERT_EQ(script->events.size(), 1u);
    EXPECT_EQ(script->events[0].line, 5);
    // This 5 is the event's frame number, and equals its line number above only by chance.
    EXPECT_EQ(script->LastFrame(), 5);

    // A first line that is a comment of another form is neither a header nor an error; the header
    // is simply absent.
    auto plain = Parse("# just a note\n1 back\n", error);
    ASSERT_TRUE(plain);
    EXPECT_FALSE(plain->header);
    auto empty = Parse("", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->events.empty());
}

// Each row holds a whole script and the complete message it must give. The text is compared in
// full, so rewording a message in the parser means changing its row here.
TEST(InputScript, EveryMalformedLineIsNamedWithItsLineNumber) {
    struct Case {
        const char* text;
        const char* error;
    };
    // One bad line fails the whole script, even after good ones. Numbers must fill their word, so
    // 0.5x is refused. Kinds are case-sensitive, unlike hash digits. The nan row guards the range
    // check: NaN is neither below 0 nor above 1, so a check written as "less than 0 or greater
    // than 1" would let it through. The last hash with a wrong digit has the right length, so
    // length alone is not enough to accept one.
    const Case cases[] = {
        {"1 back\n2 jump", "input.txt:2: unknown event 'jump'"},
        {"down 0.5 0.5", "input.txt:1: expected a frame number, got 'down'"},
        {"1.5 back", "input.txt:1: expected a frame number, got '1.5'"},
        {"0 back", "input.txt:1: frame 0: frames count from 1"},
        {"-3 back", "input.txt:1: frame -3: frames count from 1"},
        {"\n\n7", "input.txt:3: missing event after frame 7"},
        {"5 back\n4 back", "input.txt:2: frame 4 comes after frame 5: frames must not go backwards"},
        {"1 down 0.5", "input.txt:1: 'down' needs X and Y (fractions 0..1)"},
        {"1 move", "input.txt:1: 'move' needs X and Y (fractions 0..1)"},
        {"1 up abc 0.5", "input.txt:1: X 'abc' is not a number"},
        {"1 up 0.5 0.5x", "input.txt:1: Y '0.5x' is not a number"},
        {"1 down 1.5 0.5", "input.txt:1: X 1.5 is outside 0..1 (a fraction of the screen)"},
        {"1 down 0.5 -0.1", "input.txt:1: Y -0.1 is outside 0..1 (a fraction of the screen)"},
        {"1 down nan 0.5", "input.txt:1: X nan is outside 0..1 (a fraction of the screen)"},
        {"1 down 0.5 0.5 0.5", "input.txt:1: unexpected '0.5' after 'down'"},
        {"1 back now", "input.txt:1: unexpected 'now' after 'back'"},
        {"1 tap", "input.txt:1: 'tap' needs an object name"},
        {"1 tap   ", "input.txt:1: 'tap' needs an object name"},
        {"1 check", "input.txt:1: 'check' needs a hash of 16 hex digits"},
        {"1 check 12345", "input.txt:1: 'check' needs a hash of 16 hex digits"},
        {"1 check 1a2b3c4d5e6f7a8g", "input.txt:1: 'check' needs a hash of 16 hex digits"},
        {"1 check 1a2b3c4d5e6f7a8b extra", "input.txt:1: unexpected 'extra' after 'check'"},
        {"1 DOWN 0.5 0.5", "input.txt:1: unknown event 'DOWN'"},
        {"# mokiri 0.1.0 seed abc scene Demo",
         "input.txt:1: malformed header: expected '# mokiri VERSION seed N scene NAME'"},
        {"# mokiri 0.1.0 seed 7 scene", "input.txt:1: malformed header: expected '# mokiri VERSION seed N scene NAME'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.text, error)) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScript, FilesThatAreNoScriptAreClearErrorsAndAnEmptyOneIsEmpty) {
    // The folder is removed before it is made again, so files left by an earlier run cannot change
    // the result.
    const auto dir = std::filesystem::path(::testing::TempDir()) / "input-script-files";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // Sparse: over the cap without writing 64 MB.
    const auto huge = dir / "huge.txt";
    { std::ofstream(huge) << "1 back\n"; }
    // One byte over the cap is the smallest size that must be refused. The stream above is a
    // temporary, so its line is written and the file closed before it is resized.
    std::filesystem::resize_file(huge, engine::kMaxInputScriptBytes + 1);
    const auto comments = dir / "comments.txt";
    { std::ofstream(comments) << "# nothing but a comment\n\n"; }

    struct Case {
        std::filesystem::path file;
        const char* reason;  // empty: reads as a script without events
    };
    // The device and /proc rows need Linux, and two of the reasons are the system's own error
    // texts. /dev/zero shows why checking the file size up front is not enough: it reports none
    // and never ends, so the loader must also stop while reading once it passes the cap.
    const Case cases[] = {
        {"/nonexistent/input.txt", "No such file or directory"},
        {dir, "it is a directory"},
        {"/proc/self/mem", "Input/output error"},  // opens, but reading fails
        {huge, "larger than 64 MB, the most a script may be"},
        {"/dev/zero", "larger than 64 MB, the most a script may be"},  // no size, no end
        {"/dev/null", ""},
        {comments, ""},
    };
    for (const auto& c : cases) {
        // Adds the path to each failure in this round, as the checks below do not all print it.
        SCOPED_TRACE(c.file.string());
        std::string error;
        auto script = engine::LoadInputScript(c.file, error);
        // Looks at the first character: an empty reason starts with the terminating zero and so
        // takes the branch for readable files.
        if (*c.reason) {
            EXPECT_FALSE(script);
            EXPECT_EQ(error, "cannot read input script '" + c.file.string() + "': " + c.reason);
        } else {
            ASSERT_TRUE(script) << error;
            EXPECT_TRUE(script->events.empty());
            // Frames count from 1, so 0 cannot be confused with the frame of a real event.
            EXPECT_EQ(script->LastFrame(), 0);
        }
    }
}

// Builds events, writes them out as a script and parses that, so the formatter and the parser are
// held to each other. The fixed seed makes a failure repeatable.
TEST(InputScript, FormattedEventsReadBackExactly) {
    // Random fractions: the shortest text form must read back as the very same float.
    engine::Random random(99);
    std::vector<ScriptEvent> events;
    int64_t frame = 1;
    for (int i = 0; i < 200; ++i) {
        // The step may be 0, so several events can share a frame; the parser accepts that and
        // refuses only a frame lower than the one before.
        frame += random.Range(0, 3);
        // The cast relies on Down, Move and Up being the first three enumerators; a kind put in
        // front of them would change what is tested here.
        const K kind = static_cast<K>(random.Range(0, 3));  // down, move, up
        events.push_back({frame, kind, {random.Value01(), random.Value01()}, "", 0});
    }
    events.push_back({frame, K::Back, {}, "", 0});
    events.push_back({frame + 1, K::Tap, {}, "LoadingHolder 1", 0});
    // The digits are in lower case because the parser lowers them, and upper-case ones would not
    // compare equal afterwards.
    events.push_back({frame + 300, K::Check, {}, "00ff00ff00ff00ff", 0});
    std::string text = engine::FormatHeader({"0.1.0", 7, "Woods"}) + "\n";
    for (const auto& e : events) text += engine::FormatEvent(e) + "\n";
    std::string error;
    auto script = Parse(text, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events.size(), events.size());
    // The line number is left out of the comparison: the built events carry 0, while the parsed
    // ones carry their place in the text.
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(script->events[i].frame, events[i].frame);
        EXPECT_EQ(script->events[i].kind, events[i].kind);
        EXPECT_EQ(script->events[i].point, events[i].point) << engine::FormatEvent(events[i]);
        EXPECT_EQ(script->events[i].text, events[i].text);
    }
    EXPECT_EQ(script->header->scene, "Woods");
    EXPECT_EQ(script->header->seed, 7u);
}

// Scripts measure y down from the top and the engine measures it up from the bottom, so y is
// turned over as well as scaled. For (0.25, 0.75) on 540 by 960, x is 0.25 * 540 = 135 and y is (1
// - 0.75) * 960 = 240.
TEST(InputScript, FractionsTopLeftBecomePixelsBottomLeft) {
    const engine::Vec2 screen{540, 960};
    struct Case {
        engine::Vec2 fraction, pixel;
    };
    const Case cases[] = {{{0, 0}, {0, 960}},    // top left
                          {{1, 0}, {540, 960}},  // top right
                          {{0, 1}, {0, 0}},      // bottom left
                          {{0.5f, 0.5f}, {270, 480}},
                          {{0.25f, 0.75f}, {135, 240}}};
    for (const auto& c : cases) {
        EXPECT_EQ(engine::FractionToPixel(c.fraction, screen), c.pixel) << c.fraction.x << "," << c.fraction.y;
        EXPECT_EQ(engine::PixelToFraction(c.pixel, screen), c.fraction);
    }
    // A window event outside the view is kept on the screen's edge.
    EXPECT_EQ(engine::PixelToFraction({-20, 2000}, screen), (engine::Vec2{0, 0}));
}
