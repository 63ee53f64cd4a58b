#pragma once
// Moving a local date and time on by seconds, and a clock set to a chosen moment that runs on
// from there (a run started "tomorrow" to see what a player sees tomorrow).
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/platform/LocalDateTime.h"

namespace engine {

/// `t` moved by whole seconds (negative: back), across days, months, leap days and years.
LocalDateTime AddSeconds(const LocalDateTime& t, int64_t seconds);

/// A clock that read `start` when the run's own seconds were 0 and has run on with them since:
/// the same run seconds always give the same moment, so a replay meets the same days.
class SetClock {
public:
    explicit SetClock(LocalDateTime start) : start_(start) {}

    /// The moment `runSeconds` into the run (the fraction of a second is dropped).
    LocalDateTime At(double runSeconds) const;
    const LocalDateTime& Start() const { return start_; }

    /// "2026-12-31T23:59" or "2026-12-31T23:59:30" (a space in place of the T too); no value for
    /// anything else, an impossible date included.
    static std::optional<LocalDateTime> ParseMoment(std::string_view text);

private:
    LocalDateTime start_;
};

}  // namespace engine
