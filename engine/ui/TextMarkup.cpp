/*
 * Splits text with colour tags into runs of one colour each. ParseColorMarkup keeps a stack of
 * colours whose top is the current one, and copies text into a run only on reaching an accepted
 * tag or the end, so rejected tags stay in the plain text. Append drops empty pieces and joins
 * neighbours of equal colour.
 */
#include "engine/ui/TextMarkup.h"

#include <string>

namespace engine {

namespace {
int Hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void Append(std::vector<TextRun>& runs, std::string_view text, Color color) {
    if (text.empty()) return;
    if (!runs.empty() && runs.back().color == color)
        runs.back().text += text;
    else
        runs.push_back({std::string(text), color});
}
}  // namespace

bool ParseHexColor(std::string_view s, Color& out) {
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        s = s.substr(1, s.size() - 2);
    // The length is tested first, so an empty view is never indexed.
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    float channels[4] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < (s.size() - 1) / 2; ++i) {
        const int hi = Hex(s[1 + 2 * i]), lo = Hex(s[2 + 2 * i]);
        // The output is written only after all digits are read, so a failure leaves it as it was.
        if (hi < 0 || lo < 0) return false;
        channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base, bool rich) {
    std::vector<TextRun> runs;
    if (!rich) {
        Append(runs, text, base);
        return runs;
    }
    // The base colour is never popped, since a closing tag needs more than one entry; the stack is
    // therefore never empty.
    std::vector<Color> stack{base};
    std::size_t plainStart = 0, i = 0;
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const std::size_t close = text.find('>', i);
        // Without another '>' no later tag can be complete either, so the rest is plain text.
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Color c;
        bool taken = false;
        if (tag.size() > 6 && tag.substr(0, 6) == "color=" && ParseHexColor(tag.substr(6), c)) {
            Append(runs, text.substr(plainStart, i - plainStart), stack.back());
            stack.push_back(c);
            taken = true;
        } else if (tag == "/color" && stack.size() > 1) {
            Append(runs, text.substr(plainStart, i - plainStart), stack.back());
            stack.pop_back();
            taken = true;
        }
        if (taken) {
            i = close + 1;
            plainStart = i;
        } else {
            // Steps over the '<' alone, not the whole tag: in "<<color=#ff0000>" the second '<'
            // still opens a span and the first is shown.
            ++i;  // shown as written
        }
    }
    Append(runs, text.substr(plainStart), stack.back());
    return runs;
}

}  // namespace engine
