/*
 * Writes a text block's font, layout, colours and runs into one string, so blocks that agree in
 * these get the same key; floats count only to two or three decimals.
 */
#include "engine/render/TextBlock.h"

#include <cstdio>

namespace engine {

namespace {
void AppendColor(std::string& out, Color c) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.3f,%.3f,%.3f,%.3f;", c.r, c.g, c.b, c.a);
    out += buf;
}
}  // namespace

std::string TextBlock::Key() const {
    std::string key = font;
    char buf[96];
    std::snprintf(buf, sizeof buf, "|%d|%d|%d|%.3f|%d|%.2f,%.2f|", pixelSize, wrapWidth, static_cast<int>(align),
                  lineSpacing, outline, shadowOffset.x, shadowOffset.y);
    key += buf;
    AppendColor(key, outlineColor);
    AppendColor(key, shadowColor);
    for (const TextRun& run : runs) {
        AppendColor(key, run.color);
        // The length before the text keeps a run that contains separators from reading like
        // several runs.
        key += std::to_string(run.text.size());
        key += ':';
        key += run.text;
    }
    return key;
}

}  // namespace engine
