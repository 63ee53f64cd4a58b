#include "game/meta/StarCounter.h"

#include <charconv>
#include <cstdlib>
#include <string>

#include "engine/ui/Text.h"

namespace mokiri {

int ShownStars(const engine::Text* text, int fallback) {
    if (!text) return fallback;
    const std::string& shown = text->GetText();
    int value = 0;
    const auto [end, ec] = std::from_chars(shown.data(), shown.data() + shown.size(), value);
    return ec == std::errc() && end == shown.data() + shown.size() && !shown.empty() ? value : fallback;
}

// A member, not a free function: clang 14 cannot build a free coroutine with the fuzz tree's
// sanitizers ("cannot represent a difference across sections").
engine::Routine StarCounter::Count(int amount, int fallbackStart) {
    int current = ShownStars(text.Get(), fallbackStart);
    const int target = current + amount;
    const int step = amount / kStarCounterSteps;
    while (current != target) {
        // A step that would pass the target (or a step of 0) lands on it instead.
        const int rest = target - current;
        current = step == 0 || std::abs(step) > std::abs(rest) ? target : current + step;
        if (engine::Text* t = text.Get()) t->SetText(std::to_string(current));
        co_await engine::Wait(kStarCounterStepSeconds);
    }
}

}  // namespace mokiri
