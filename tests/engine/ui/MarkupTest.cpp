// The colour markup of texts.
#include <gtest/gtest.h>

#include "engine/ui/TextMarkup.h"

using engine::Color;
using engine::TextRun;

namespace {
// The colour the caller passes in, which text outside any span must come out with.
constexpr Color kBase{1, 1, 1, 1};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
// Hex 80 is 128. Colours are compared with ==, so this has to be the very float the parser arrives
// at.
constexpr Color kHalfBlue{0, 0, 1, 128 / 255.0f};

// Writes runs as [colour:text], so one string pins down text, colour, order and where the runs
// split. No runs give an empty string, and a colour outside the four shows as "?", which matches
// no case.
std::string Show(const std::vector<TextRun>& runs) {
    std::string out;
    for (const TextRun& r : runs) {
        const char* name = r.color == kBase       ? "base"
                           : r.color == kRed      ? "red"
                           : r.color == kGreen    ? "green"
                           : r.color == kHalfBlue ? "blue50"
                                                  : "?";
        out += std::string("[") + name + ":" + r.text + "]";
    }
    return out;
}
}  // namespace

TEST(ColorMarkup, ParsesSpansAndShowsTheRestAsWritten) {
    struct Case {
        const char* text;
        const char* runs;
    };
    // Spans nest: closing one goes back to the colour around it, so d is red again after the green
    // c. A tag that is not understood stays in the text without splitting the run, and an empty
    // span yields no run.
    const Case cases[] = {
        {"plain", "[base:plain]"},
        {"<color=#ff0000>300</color> stars", "[red:300][base: stars]"},
        {"a<color=#ff0000>b<color=#00ff00>c</color>d</color>e", "[base:a][red:b][green:c][red:d][base:e]"},
        {"<color=#0000ff80>half</color>", "[blue50:half]"},
        {"<color=\"#FF0000\">quoted</color>", "[red:quoted]"},
        {"<b>bold</b>", "[base:<b>bold</b>]"},                    // unknown tags stay
        {"<color=red>x</color>", "[base:<color=red>x</color>]"},  // names are not colours here
        {"<color=#ff00>x", "[base:<color=#ff00>x]"},              // malformed hex
        {"</color>stray", "[base:</color>stray]"},                // nothing open to close
        {"<color=#ff0000>open to the end", "[red:open to the end]"},
        {"1 < 2 > 0", "[base:1 < 2 > 0]"},
        {"a <color=#ff0000>b", "[base:a ][red:b]"},
        {"trailing <", "[base:trailing <]"},
        {"<color=#ff0000></color>", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Show(engine::ParseColorMarkup(c.text, kBase)), c.runs) << c.text;
}

// With the last argument false even a well-formed tag stays in the text, as one run in the base
// colour.
TEST(ColorMarkup, PlainModeKeepsTags) {
    EXPECT_EQ(Show(engine::ParseColorMarkup("<color=#ff0000>x</color>", kBase, false)),
              "[base:<color=#ff0000>x</color>]");
}
