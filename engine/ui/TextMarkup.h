#pragma once
// The colour markup texts may carry: "<color=#ffcc00>300</color> stars". Spans nest; a tag
// that is not a well-formed colour span is shown as written, so a stray '<' never eats text.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/TextBlock.h"

namespace engine {

/// Runs of one colour each, in order; `base` colours the text outside every span. Without
/// `rich` the whole text is one run, tags included. A span left open runs to the end.
std::vector<TextRun> ParseColorMarkup(std::string_view text, Color base, bool rich = true);

/// "#rrggbb" or "#rrggbbaa" (quotes allowed around it), else false.
bool ParseHexColor(std::string_view s, Color& out);

}  // namespace engine
