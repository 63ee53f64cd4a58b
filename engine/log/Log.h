#pragma once
// The game's diagnostic log: plain lines with no level. Every line goes to the sinks (stderr by
// default) and into a ring buffer that tests, the state dump and the diagnostics overlay read.
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Logger {
public:
    static constexpr std::size_t kDefaultCapacity = 512;

    /// The process-wide logger.
    static Logger& Get();

    void Write(std::string_view line);
    /// Lines currently kept, oldest first.
    std::vector<std::string> Lines() const;
    /// True when some kept line contains `fragment`.
    bool Contains(std::string_view fragment) const;
    void Clear();
    void SetCapacity(std::size_t lines);
    /// Echo to stderr: off until the app turns it on, or when MOKIRI_LOG_STDERR is set.
    void SetEcho(bool echo) { echo_ = echo; }
    /// Extra receivers of every line (the diagnostics overlay); returns an id for RemoveSink.
    int AddSink(std::function<void(std::string_view)> sink);
    void RemoveSink(int id);

private:
    std::deque<std::string> lines_;
    std::size_t capacity_ = kDefaultCapacity;
    bool echo_ = true;
    int nextSink_ = 1;
    std::vector<std::pair<int, std::function<void(std::string_view)>>> sinks_;
};

/// Writes one diagnostic line: engine::Log("PlaneManager: ShowPauseScreen Popup type ", type).
template <typename... Parts>
void Log(const Parts&... parts);

namespace detail {
void AppendPart(std::string& out, std::string_view s);
void AppendPart(std::string& out, const char* s);
void AppendPart(std::string& out, const std::string& s);
void AppendPart(std::string& out, bool v);
void AppendPart(std::string& out, char c);
void AppendPart(std::string& out, long long v);
void AppendPart(std::string& out, unsigned long long v);
void AppendPart(std::string& out, double v);
inline void AppendPart(std::string& out, int v) { AppendPart(out, static_cast<long long>(v)); }
inline void AppendPart(std::string& out, long v) { AppendPart(out, static_cast<long long>(v)); }
inline void AppendPart(std::string& out, unsigned v) { AppendPart(out, static_cast<unsigned long long>(v)); }
inline void AppendPart(std::string& out, unsigned long v) { AppendPart(out, static_cast<unsigned long long>(v)); }
inline void AppendPart(std::string& out, float v) { AppendPart(out, static_cast<double>(v)); }
}  // namespace detail

template <typename... Parts>
void Log(const Parts&... parts) {
    std::string line;
    (detail::AppendPart(line, parts), ...);
    Logger::Get().Write(line);
}

}  // namespace engine
