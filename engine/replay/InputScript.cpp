/*
 * Turns script text into ScriptEvent values and back. LoadInputScript reads a file under a size
 * cap and hands its text to ParseInputScript, which cuts it into lines and lets one Parser check
 * the header and each event. The first failure ends the parse, and its message goes into the
 * caller's error string. FormatEvent and FormatHeader write the same grammar, so a change to one
 * direction needs the matching change in the other.
 */
#include "engine/replay/InputScript.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>

namespace engine {

namespace {

struct EventSpelling {
    const char* name;
    ScriptEvent::Kind kind;
};
// Read in both directions: Parser::Event looks up the kind by name, EventName the name by kind. A
// new kind needs a row here, or scripts cannot name it and FormatEvent writes "?", which does not
// parse.
constexpr std::array<EventSpelling, 9> kEvents{{{"down", ScriptEvent::Kind::Down},
                                                {"move", ScriptEvent::Kind::Move},
                                                {"up", ScriptEvent::Kind::Up},
                                                {"back", ScriptEvent::Kind::Back},
                                                {"suspend", ScriptEvent::Kind::Suspend},
                                                {"resume", ScriptEvent::Kind::Resume},
                                                {"quit", ScriptEvent::Kind::Quit},
                                                {"tap", ScriptEvent::Kind::Tap},
                                                {"check", ScriptEvent::Kind::Check}}};
// A 64-bit hash at four bits per digit, the width StateHashText pads to.
constexpr std::size_t kHashDigits = 16;

// '\r' counts as space so that lines ending in "\r\n" parse: "5 back\r" is trimmed to "5 back".
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Splits off the first whitespace-separated word of `rest`.
std::string_view NextWord(std::string_view& rest) {
    rest = Trim(rest);
    std::size_t end = 0;
    while (end < rest.size() && !IsSpace(rest[end])) ++end;
    std::string_view word = rest.substr(0, end);
    // With the remainder trimmed too, rest.empty() means that nothing but whitespace follows, and
    // a tap's name starts at its first character.
    rest = Trim(rest.substr(end));
    return word;
}

// The number must fill the word: for "12x" from_chars stops at the x and the result is false,
// though `out` already holds 12. Values out of range for T fail too, as does a minus sign when T
// is unsigned.
template <typename T>
bool ParseWhole(std::string_view word, T& out) {
    if (word.empty()) return false;
    auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && ptr == word.data() + word.size();
}

bool IsHexHash(std::string_view s) {
    if (s.size() != kHashDigits) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// ScriptRunner compares hashes as plain strings, and StateHashText writes lowercase, so a check
// typed in capitals has to be lowered to match.
std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

void AppendFloat(std::string& out, float v) {
    char buf[32];
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}

// Holds a reference to the caller's error string, which must outlive the parser. Fail fills it and
// returns false, so a method can report and leave in one statement.
class Parser {
public:
    Parser(std::string_view source, std::string& error) : source_(source), error_(error) {}

    bool Fail(int line, const std::string& reason) {
        error_ = source_ + ":" + std::to_string(line) + ": " + reason;
        return false;
    }

    // Each NextWord call moves `rest` on, so the order of the calls is the grammar. "# mokiri
    // 0.1.0 seed 7 scene Main Menu" gives version "0.1.0", seed 7 and scene "Main Menu".
    bool Header(std::string_view line, int lineNo, ScriptHeader& out) {
        // "# mokiri VERSION seed N scene NAME"; the scene name is the rest of the line.
        std::string_view rest = line.substr(1);
        NextWord(rest);  // "mokiri"
        std::string_view version = NextWord(rest);
        std::string_view seedWord = NextWord(rest);
        std::string_view seed = NextWord(rest);
        std::string_view sceneWord = NextWord(rest);
        if (version.empty() || seedWord != "seed" || !ParseWhole(seed, out.seed) || sceneWord != "scene" ||
            rest.empty())
            return Fail(lineNo, "malformed header: expected '# mokiri VERSION seed N scene NAME'");
        out.version = std::string(version);
        out.scene = std::string(rest);
        return true;
    }

    // Takes two words off `rest` and leaves what follows for Event to reject. When Y is bad, out.x
    // has already been set.
    bool Point(std::string_view& rest, int lineNo, std::string_view event, Vec2& out) {
        const char* axes[2] = {"X", "Y"};
        float* values[2] = {&out.x, &out.y};
        for (int i = 0; i < 2; ++i) {
            std::string_view word = NextWord(rest);
            if (word.empty()) return Fail(lineNo, "'" + std::string(event) + "' needs X and Y (fractions 0..1)");
            float v = 0;
            if (!ParseWhole(word, v))
                return Fail(lineNo, std::string(axes[i]) + " '" + std::string(word) + "' is not a number");
            // Written as a negated range so that NaN, which from_chars accepts as a number, is
            // refused as well.
            if (!(v >= 0.0f && v <= 1.0f))
                return Fail(lineNo, std::string(axes[i]) + " " + std::string(word) +
                                        " is outside 0..1 (a fraction of the screen)");
            *values[i] = v;
        }
        return true;
    }

    // Checks the frame first, then the name, then the arguments that kind takes. `previousFrame`
    // is the frame of the event before; an equal frame is allowed, so several events can share
    // one.
    bool Event(std::string_view line, int lineNo, int64_t previousFrame, ScriptEvent& out) {
        std::string_view rest = line;
        std::string_view frameWord = NextWord(rest);
        if (!ParseWhole(frameWord, out.frame))
            return Fail(lineNo, "expected a frame number, got '" + std::string(frameWord) + "'");
        if (out.frame < 1) return Fail(lineNo, "frame " + std::to_string(out.frame) + ": frames count from 1");
        if (out.frame < previousFrame)
            return Fail(lineNo, "frame " + std::to_string(out.frame) + " comes after frame " +
                                    std::to_string(previousFrame) + ": frames must not go backwards");
        std::string_view name = NextWord(rest);
        if (name.empty()) return Fail(lineNo, "missing event after frame " + std::to_string(out.frame));
        const EventSpelling* spelling = nullptr;
        for (const auto& e : kEvents)
            if (name == e.name) spelling = &e;
        if (!spelling) return Fail(lineNo, "unknown event '" + std::string(name) + "'");
        out.kind = spelling->kind;
        out.line = lineNo;
        switch (out.kind) {
            case ScriptEvent::Kind::Down:
            case ScriptEvent::Kind::Move:
            case ScriptEvent::Kind::Up:
                if (!Point(rest, lineNo, name, out.point)) return false;
                break;
            case ScriptEvent::Kind::Tap:
                // The rest of the line: object names may contain spaces ("LoadingHolder 1").
                if (rest.empty()) return Fail(lineNo, "'tap' needs an object name");
                out.text = std::string(rest);
                // The name has used up the line; emptying `rest` lets it pass the leftover check
                // below.
                rest = {};
                break;
            case ScriptEvent::Kind::Check: {
                std::string_view hash = NextWord(rest);
                if (!IsHexHash(hash)) return Fail(lineNo, "'check' needs a hash of 16 hex digits");
                out.text = Lower(hash);
                break;
            }
            // The other kinds take no arguments, so "40 back now" fails at the check below with
            // "now" as the unexpected part.
            default: break;
        }
        if (!rest.empty())
            return Fail(lineNo, "unexpected '" + std::string(rest) + "' after '" + std::string(name) + "'");
        return true;
    }

private:
    std::string source_;
    std::string& error_;
};

}  // namespace

const char* EventName(ScriptEvent::Kind kind) {
    for (const auto& e : kEvents)
        if (e.kind == kind) return e.name;
    return "?";
}

// The header is optional, and a script with no events is valid. Blank and comment lines still
// count in lineNo, so messages give the real line of the file.
std::optional<InputScript> ParseInputScript(std::string_view text, std::string_view sourceName, std::string& error) {
    Parser parser(sourceName, error);
    InputScript script;
    script.source = std::string(sourceName);
    int lineNo = 0;
    int64_t previousFrame = 1;
    while (!text.empty() || lineNo == 0) {
        const std::size_t nl = text.find('\n');
        std::string_view raw = text.substr(0, nl);
        // A final newline leaves the text empty and ends the loop without an extra blank line.
        text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
        ++lineNo;
        std::string_view line = Trim(raw);
        if (line.empty()) continue;
        if (line.front() == '#') {
            std::string_view rest = line.substr(1);
            if (lineNo == 1 && NextWord(rest) == "mokiri") {
                ScriptHeader header;
                if (!parser.Header(line, lineNo, header)) return std::nullopt;
                script.header = std::move(header);
            }
            continue;
        }
        ScriptEvent event;
        if (!parser.Event(line, lineNo, previousFrame, event)) return std::nullopt;
        previousFrame = event.frame;
        script.events.push_back(std::move(event));
    }
    return script;
}

std::optional<InputScript> LoadInputScript(const std::filesystem::path& file, std::string& error) {
    const std::string name = file.string();
    auto fail = [&](const std::string& reason) -> std::optional<InputScript> {
        error = "cannot read input script '" + name + "': " + reason;
        return std::nullopt;
    };
    // POSIX calls, not a stream: a stream reads a folder as an empty file and hides the reason.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(std::strerror(errno));
    // Closes the descriptor on every way out, including the early failures below.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return fail(std::strerror(errno));
    if (S_ISDIR(st.st_mode)) return fail("it is a directory");
    const std::string tooBig = "larger than " + std::to_string(kMaxInputScriptBytes >> 20) +
                               " MB, the most a script may be";
    // A regular file over the cap is refused before anything is read. The check in the loop still
    // covers one that grows meanwhile.
    if (S_ISREG(st.st_mode) && static_cast<uint64_t>(st.st_size) > kMaxInputScriptBytes) return fail(tooBig);
    // Pipes and devices have no size: read until the end, but never more than the cap.
    std::string text;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal interrupted the read before any data came; that is no error, so try again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(std::strerror(errno));
        if (n == 0) break;
        // Tested before the append, so `text` never grows past the cap.
        if (text.size() + static_cast<std::size_t>(n) > kMaxInputScriptBytes) return fail(tooBig);
        text.append(buffer, static_cast<std::size_t>(n));
    }
    return ParseInputScript(text, name, error);
}

// The inverse of Parser::Event: frame 12, Down at (0.5, 0.8) becomes "12 down 0.5 0.8". The
// event's `line` is not written.
std::string FormatEvent(const ScriptEvent& e) {
    std::string out = std::to_string(e.frame);
    out += ' ';
    out += EventName(e.kind);
    switch (e.kind) {
        case ScriptEvent::Kind::Down:
        case ScriptEvent::Kind::Move:
        case ScriptEvent::Kind::Up:
            out += ' ';
            AppendFloat(out, e.point.x);
            out += ' ';
            AppendFloat(out, e.point.y);
            break;
        case ScriptEvent::Kind::Tap:
        case ScriptEvent::Kind::Check:
            out += ' ';
            out += e.text;
            break;
        default: break;
    }
    return out;
}

// Header splits at whitespace, so the version must be a single word and the scene name must not be
// empty for this line to be read back.
std::string FormatHeader(const ScriptHeader& h) {
    return "# mokiri " + h.version + " seed " + std::to_string(h.seed) + " scene " + h.scene;
}

// Y is flipped because the origins differ: on a 1920x1080 screen (0.5, 0.8) becomes (960, 216).
Vec2 FractionToPixel(Vec2 fraction, Vec2 screenSize) {
    return {fraction.x * screenSize.x, (1.0f - fraction.y) * screenSize.y};
}

Vec2 PixelToFraction(Vec2 pixel, Vec2 screenSize) {
    // A screen without area would mean dividing by zero, so the result is a default Vec2.
    if (screenSize.x <= 0 || screenSize.y <= 0) return {};
    // Clamped because Point rejects fractions outside 0..1: a pointer dragged off the window is
    // recorded at its edge.
    return {Clamp01(pixel.x / screenSize.x), Clamp01(1.0f - pixel.y / screenSize.y)};
}

}  // namespace engine
