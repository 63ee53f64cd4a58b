#pragma once
// The star counters of the main scene: a shown star number moves to its new value in ten equal
// steps 0.07 s apart (a paid start counting down, a reward counting up).
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {
class Text;
}

namespace mokiri {

inline constexpr int kStarCounterSteps = 10;
inline constexpr double kStarCounterStepSeconds = 0.07;

/// The number `text` shows; `fallback` when there is no text or it shows no whole number.
int ShownStars(const engine::Text* text, int fallback);

/// A counter on one text, kept by the component that runs its count (the count is one of that
/// component's routines, so it ends with it).
struct StarCounter {
    engine::Ref<engine::Text> text;

    /// Moves what the text shows (read as ShownStars(text, fallbackStart)) by `amount`: ten steps
    /// of amount / 10, each shown and followed by a 0.07 s wait. An amount that ten does not divide
    /// lands its last step on the target, so the count always ends; 0 ends at once.
    engine::Routine Count(int amount, int fallbackStart);
};

}  // namespace mokiri
