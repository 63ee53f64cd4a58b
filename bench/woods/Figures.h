#pragma once
// How the benchmarks of the shipped game print a figure: its value, the goal beside it and
// whether it meets it, one line each, so that `make bench-check` can list the ones that fall
// short by reading the lines.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

namespace benchwoods {

enum class Goal { AtLeast, AtMost, None };

inline void Figure(const std::string& name, double value, const char* unit, Goal goal = Goal::None, double target = 0) {
    if (value < 0) {  // a part that could not be measured (its reason went to stderr)
        std::printf("%-58s %12s %-9s goal not measured          FALLS SHORT\n", name.c_str(), "-", unit);
        std::fflush(stdout);
        return;
    }
    const bool met = goal == Goal::None || (goal == Goal::AtLeast ? value >= target : value <= target);
    std::printf("%-58s %12.3f %-9s", name.c_str(), value, unit);
    if (goal != Goal::None)
        std::printf(" goal %s %g %-9s %s", goal == Goal::AtLeast ? ">=" : "<=", target, unit,
                    met ? "ok" : "FALLS SHORT");
    std::printf("\n");
    std::fflush(stdout);
}

inline double Seconds(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
}

/// Frame times, in seconds, sorted on the way.
struct Percentiles {
    double p50 = 0, p99 = 0, max = 0, mean = 0;
    explicit Percentiles(std::vector<double> times) {
        if (times.empty()) return;
        std::sort(times.begin(), times.end());
        auto at = [&](double q) {
            return times[std::min(times.size() - 1, static_cast<std::size_t>(q * times.size()))];
        };
        p50 = at(0.5);
        p99 = at(0.99);
        max = times.back();
        for (double t : times) mean += t;
        mean /= static_cast<double>(times.size());
    }
};

}  // namespace benchwoods
