/*
 * Builds log lines from mixed values and keeps the latest ones in a bounded queue. Write passes a
 * line to the stderr echo, then to the sinks, then to the queue, where the oldest line makes room
 * when it is full.
 */
#include "engine/log/Log.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>

namespace engine {

Logger& Logger::Get() {
    // Quiet by default so test output stays readable; the app turns the echo on.
    static Logger logger = [] {
        Logger l;
        // Only the variable's presence counts, so even an empty value turns the echo on.
        l.echo_ = std::getenv("MOKIRI_LOG_STDERR") != nullptr;
        return l;
    }();
    return logger;
}

void Logger::Write(std::string_view line) {
    if (echo_) {
        // The view need not end in a null, so its length is passed along.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }
    // Sinks run before the line is stored, so Lines() called from one lacks it. A sink must not
    // add or remove sinks, as that changes the vector being walked.
    for (auto& [id, sink] : sinks_) sink(line);
    // Without this return, a capacity of 0 would pop from an empty queue.
    if (capacity_ == 0) return;
    if (lines_.size() >= capacity_) lines_.pop_front();
    lines_.emplace_back(line);
}

std::vector<std::string> Logger::Lines() const { return {lines_.begin(), lines_.end()}; }

bool Logger::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

void Logger::Clear() { lines_.clear(); }

void Logger::SetCapacity(std::size_t lines) {
    capacity_ = lines;
    while (lines_.size() > capacity_) lines_.pop_front();
}

int Logger::AddSink(std::function<void(std::string_view)> sink) {
    sinks_.emplace_back(nextSink_, std::move(sink));
    // Ids count up from 1 and are not reused, so removing an old id cannot hit a newer sink.
    return nextSink_++;
}

void Logger::RemoveSink(int id) {
    std::erase_if(sinks_, [id](const auto& s) { return s.first == id; });
}

namespace detail {
void AppendPart(std::string& out, std::string_view s) { out.append(s); }
void AppendPart(std::string& out, const char* s) { out.append(s ? s : "(null)"); }
void AppendPart(std::string& out, const std::string& s) { out.append(s); }
void AppendPart(std::string& out, bool v) { out.append(v ? "True" : "False"); }
void AppendPart(std::string& out, char c) { out.push_back(c); }
void AppendPart(std::string& out, long long v) { out.append(std::to_string(v)); }
void AppendPart(std::string& out, unsigned long long v) { out.append(std::to_string(v)); }
void AppendPart(std::string& out, double v) {
    // Shortest form that reads back the same value: 0.5, 3, 1e-05.
    char buf[32];
    // No terminator is written; res.ptr marks the end. Floats arrive widened to double, so 0.1f
    // prints as 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf, v);
    out.append(buf, res.ptr);
}
}  // namespace detail

}  // namespace engine
