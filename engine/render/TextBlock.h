#pragma once
// A block of text as the widgets ask for it: coloured runs, a font, a pixel size, a wrap width
// and the outline or shadow. The key names the block exactly, so a backend caches by it and a
// text is rendered again only when something in it changed.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

struct TextRun {
    std::string text;  // UTF-8; '\n' breaks the line
    Color color;
};

struct TextBlock {
    std::vector<TextRun> runs;
    std::string font = "DejaVuSans-Bold.ttf";  // file name in the font folder
    int pixelSize = 24;
    int wrapWidth = 0;  // pixels; 0 = no wrapping
    TextAlign align = TextAlign::Left;
    float lineSpacing = 1.0f;
    int outline = 0;  // pixels of dark outline; 0 = none
    Color outlineColor{0.1f, 0.1f, 0.12f, 1};
    Vec2 shadowOffset;  // pixels, y up; (0, 0) = no shadow
    Color shadowColor{0, 0, 0, 0.5f};

    std::string Key() const;
};

}  // namespace engine
