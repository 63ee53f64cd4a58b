#pragma once
// Where a playing clip is, and how it moves through the clip's time under its wrap mode. Both
// players (Animation and Animator) step their clips with Walk, so that events, loops and ends
// behave the same in each.
#include <cmath>
#include <cstdint>

#include "engine/anim/Clip.h"

namespace engine {

struct Playhead {
    double time = 0;       // position in the clip, 0 .. length
    double travelled = 0;  // clip seconds covered since the play began, all laps counted
    bool turned = false;   // ping-pong: on the way back
    bool fresh = true;     // the next span includes the position itself (a play starts there)
};

struct WalkResult {
    bool finished = false;  // a Once clip reached its end
    double leftover = 0;    // clip seconds of the step not used once finished
    bool stopped = false;   // the span callback asked to stop
};

/// More laps than this in one step (a very short clip and a long frame) are skipped without
/// reporting their spans.
constexpr int kMaxLapsPerStep = 256;

/// Moves `head` by `delta` clip seconds (negative: backwards) through a clip of `length`.
/// Calls span(from, to, includeFrom) for each stretch of clip time covered, in order; each
/// returns true to go on. A clip of length 0 is one pose: its single span is (0, 0).
template <typename Span>
WalkResult Walk(Playhead& head, double delta, double length, WrapMode wrap, Span&& span) {
    WalkResult result;
    if (delta == 0) return result;
    double remaining = std::fabs(delta);
    const int dir = delta > 0 ? 1 : -1;
    if (length <= 0) {
        const bool first = head.fresh;
        head.fresh = false;
        head.time = 0;
        head.travelled += remaining;
        if (first && !span(0.0, 0.0, true)) result.stopped = true;
        if (wrap == WrapMode::Once) {
            result.finished = true;
            result.leftover = remaining;
        }
        return result;
    }
    for (int lap = 0; remaining > 0; ++lap) {
        const int d = wrap == WrapMode::PingPong && head.turned ? -dir : dir;
        const double end = d > 0 ? length : 0.0;
        const double room = std::fabs(end - head.time);
        const double from = head.time;
        const bool includeFrom = head.fresh;
        head.fresh = false;
        if (remaining < room) {
            head.time += d * remaining;
            head.travelled += remaining;
            if (!span(from, head.time, includeFrom)) result.stopped = true;
            return result;
        }
        head.time = end;
        head.travelled += room;
        remaining -= room;
        if (!span(from, end, includeFrom)) {
            result.stopped = true;
            return result;
        }
        switch (wrap) {
            case WrapMode::Once:
                result.finished = true;
                result.leftover = remaining;
                return result;
            case WrapMode::ClampForever: head.travelled += remaining; return result;
            case WrapMode::Loop:
                head.time = d > 0 ? 0.0 : length;
                head.fresh = true;
                break;
            case WrapMode::PingPong: head.turned = !head.turned; break;
        }
        if (lap >= kMaxLapsPerStep) {
            const double cycle = wrap == WrapMode::PingPong ? 2 * length : length;
            head.travelled += remaining - std::fmod(remaining, cycle);
            remaining = std::fmod(remaining, cycle);
            lap = 0;
        }
    }
    return result;
}

/// A Walk that only moves the playhead.
inline WalkResult Walk(Playhead& head, double delta, double length, WrapMode wrap) {
    return Walk(head, delta, length, wrap, [](double, double, bool) { return true; });
}

}  // namespace engine
