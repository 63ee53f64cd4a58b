/*
 * Turns a block of coloured text runs into one RGBA surface. Render takes its fonts from a cache,
 * cuts the runs into words, spaces and newlines, fills rows up to the wrap width, joins each row
 * into coloured pieces, and then composites those pieces layer by layer. Everything is measured
 * with the plain font; the outline font only draws, shifted to sit around the same letters. The
 * cache belongs to one font folder and is emptied when the folder changes, so a font pointer must
 * not be kept across that call.
 */
#include "engine/render/sdl/SdlText.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// The unit of line filling: a stretch of spaces, a stretch of other characters, or a newline with
// no text. `width` is in pixels and filled in by Render, not by Tokenise.
struct Token {
    std::string text;
    Color color;
    bool space = false;
    bool newline = false;
    int width = 0;
};

// Neighbouring tokens of one colour, drawn with a single call; `x` is counted from the start of
// its line, before alignment.
struct Piece {
    std::string text;
    Color color;
    int x = 0;
};

struct Line {
    std::vector<Piece> pieces;
    int width = 0;
};

// Tokens never span two runs, since each carries its run's colour. "ab  c\n" gives "ab", two
// spaces as one token, "c" and a newline.
std::vector<Token> Tokenise(const std::vector<TextRun>& runs) {
    std::vector<Token> out;
    for (const TextRun& run : runs) {
        std::size_t i = 0;
        while (i < run.text.size()) {
            const char c = run.text[i];
            if (c == '\n') {
                out.push_back({"", run.color, false, true});
                ++i;
                continue;
            }
            const bool space = c == ' ';
            // Extends over characters of the same kind as `c`, so j ends at least one past i and
            // the loop moves on.
            std::size_t j = i;
            while (j < run.text.size() && run.text[j] != '\n' && (run.text[j] == ' ') == space) ++j;
            out.push_back({run.text.substr(i, j - i), run.color, space, false});
            i = j;
        }
    }
    return out;
}

// "Over" in straight (not premultiplied) alpha, so glyph edges keep their colour on a clear
// background instead of darkening.
void Composite(SDL_Surface* dst, SDL_Surface* src, int x0, int y0, Color tint) {
    // RGBA32 means the bytes lie as R, G, B, A in memory on either byte order, which the fixed
    // offsets below count on. `dst` is not converted and must already have this format.
    SDL_Surface* s = SDL_ConvertSurfaceFormat(src, SDL_PIXELFORMAT_RGBA32, 0);
    if (!s) return;
    SDL_LockSurface(s);
    SDL_LockSurface(dst);
    for (int y = 0; y < s->h; ++y) {
        const int dy = y0 + y;
        // Rows and columns outside `dst` are skipped one by one, so x0 and y0 may be negative.
        if (dy < 0 || dy >= dst->h) continue;
        const auto* sp = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
        auto* dp = static_cast<uint8_t*>(dst->pixels) + dy * dst->pitch;
        for (int x = 0; x < s->w; ++x) {
            const int dx = x0 + x;
            if (dx < 0 || dx >= dst->w) continue;
            const float sa = sp[x * 4 + 3] / 255.0f * tint.a;
            // Also keeps `oa` above zero, which the division below needs.
            if (sa <= 0) continue;
            uint8_t* d = dp + dx * 4;
            const float da = d[3] / 255.0f;
            const float oa = sa + da * (1 - sa);
            const float src3[3] = {sp[x * 4] / 255.0f * tint.r, sp[x * 4 + 1] / 255.0f * tint.g,
                                   sp[x * 4 + 2] / 255.0f * tint.b};
            for (int k = 0; k < 3; ++k) {
                // Dividing by `oa` takes the alpha back out of the colour. White at half alpha
                // over a clear pixel gives oa = 0.5 and v = 1 * 0.5 / 0.5 = 1, so the edge stays
                // white and only its alpha is halved.
                const float v = (src3[k] * sa + d[k] / 255.0f * da * (1 - sa)) / oa;
                d[k] = static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
            }
            d[3] = static_cast<uint8_t>(std::clamp(oa, 0.0f, 1.0f) * 255.0f + 0.5f);
        }
    }
    SDL_UnlockSurface(dst);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
}

}  // namespace

SdlText::SdlText(std::filesystem::path fontFolder) {
    if (fontFolder.empty()) {
        // A variable that is set but empty counts as unset.
        const char* env = std::getenv("MOKIRI_FONT_DIR");
        fontFolder = env && *env ? std::filesystem::path(env) : std::filesystem::path(kDefaultFontFolder);
    }
    folder_ = std::move(fontFolder);
    // A failed start does not throw; Font reports it when a font is first asked for.
    ready_ = TTF_Init() == 0;
}

// Fonts must be closed while SDL_ttf still runs, so the quit comes last, and only if the start
// succeeded. Null entries are remembered failures.
SdlText::~SdlText() {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    if (ready_) TTF_Quit();
}

// Keys hold only the file name, so fonts from the old folder would otherwise be served for the new
// one. This also forgets failures and lets them be tried again.
void SdlText::SetFontFolder(std::filesystem::path folder) {
    for (auto& [key, font] : fonts_)
        if (font) TTF_CloseFont(font);
    fonts_.clear();
    folder_ = std::move(folder);
}

// The returned font stays owned by the cache. Failures are cached as null too, so a missing file
// is tried once per size and outline, and later calls get a shorter message.
TTF_Font* SdlText::Font(const std::string& file, int size, int outline, std::string& error) {
    const auto key = std::make_tuple(file, size, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        if (!it->second) error = "font " + (folder_ / file).string() + " could not be opened";
        return it->second;
    }
    TTF_Font* font = nullptr;
    if (!ready_) {
        error = std::string("SDL_ttf did not start: ") + TTF_GetError();
    } else if (file.empty() || file.find('/') != std::string::npos || file.find("..") != std::string::npos) {
        error = "font name '" + file + "' is not a file name";
    } else {
        // The name was checked for slashes and ".." above, so the path stays directly inside the
        // folder.
        const std::filesystem::path path = folder_ / file;
        font = TTF_OpenFont(path.string().c_str(), size);
        if (!font)
            error = "cannot open font " + path.string() + " (" + TTF_GetError() +
                    "); install fonts-dejavu-core or point MOKIRI_FONT_DIR at a folder holding it";
        else if (outline > 0)
            TTF_SetFontOutline(font, outline);
    }
    fonts_.emplace(key, font);
    return font;
}

SDL_Surface* SdlText::Render(const TextBlock& block, std::string& error) {
    // Clamped before the cache is asked, so sizes 600 and 512 share one font.
    const int size = std::clamp(block.pixelSize, 1, 512);
    TTF_Font* font = Font(block.font, size, 0, error);
    if (!font) return nullptr;
    TTF_Font* outlineFont = block.outline > 0 ? Font(block.font, size, block.outline, error) : nullptr;
    if (block.outline > 0 && !outlineFont) return nullptr;

    // Greedy line filling: a word that does not fit starts a new line; spaces at a break vanish.
    std::vector<Token> tokens = Tokenise(block.runs);
    for (Token& t : tokens)
        if (!t.newline && TTF_SizeUTF8(font, t.text.c_str(), &t.width, nullptr) != 0) t.width = 0;
    // Rows point into `tokens`, which must not grow or move from here until the pieces are built.
    std::vector<std::vector<const Token*>> rows(1);
    int rowWidth = 0;
    for (const Token& t : tokens) {
        if (t.newline) {
            rows.emplace_back();
            rowWidth = 0;
            continue;
        }
        // The rowWidth > 0 test lets a word wider than the wrap width stand alone on its row
        // instead of opening empty rows. With a width of 100, a row at 70 and a word of 40, the
        // word moves down.
        if (!t.space && block.wrapWidth > 0 && rowWidth > 0 && rowWidth + t.width > block.wrapWidth) {
            rows.emplace_back();
            rowWidth = 0;
        }
        if (t.space && rows.back().empty() && rows.size() > 1 && block.wrapWidth > 0) continue;
        rows.back().push_back(&t);
        rowWidth += t.width;
    }
    // Each row: trailing spaces dropped, same-coloured neighbours joined and measured as one
    // (kerning across a word boundary changes the width a little).
    std::vector<Line> lines;
    int maxWidth = 0;
    for (auto& row : rows) {
        while (!row.empty() && row.back()->space) row.pop_back();
        Line line;
        for (const Token* t : row) {
            if (!line.pieces.empty() && line.pieces.back().color == t->color)
                line.pieces.back().text += t->text;
            else
                line.pieces.push_back({t->text, t->color, 0});
        }
        for (Piece& p : line.pieces) {
            int w = 0;
            TTF_SizeUTF8(font, p.text.c_str(), &w, nullptr);
            p.x = line.width;
            line.width += w;
        }
        maxWidth = std::max(maxWidth, line.width);
        lines.push_back(std::move(line));
    }
    // Nothing visible to draw: null with `error` untouched, which callers can tell from a failure.
    if (maxWidth == 0) return nullptr;

    const int lineSkip = std::max(1, static_cast<int>(std::lround(TTF_FontLineSkip(font) * block.lineSpacing)));
    const int pad = block.outline;
    const int sx = static_cast<int>(std::lround(block.shadowOffset.x));
    const int sy = static_cast<int>(std::lround(-block.shadowOffset.y));  // y up in the block, down in pixels
    // Centred and right-aligned text gets at least the full wrap width, so it lines up within the
    // block and not just with its longest line. The outline needs room on both sides, the shadow
    // only on the side it falls.
    const int width = std::max(maxWidth, block.wrapWidth > 0 && block.align != TextAlign::Left ? block.wrapWidth : 0) +
                      2 * pad + std::abs(sx);
    const int height = static_cast<int>(lines.size() - 1) * lineSkip + TTF_FontHeight(font) + 2 * pad + std::abs(sy);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!out) {
        error = std::string("cannot make a text surface: ") + SDL_GetError();
        return nullptr;
    }
    SDL_FillRect(out, nullptr, 0);
    // A shadow to the left or upwards pushes the letters away from that edge. With sx = -3 and pad
    // 1 the letters start at 4 and the shadow at 1.
    const int originX = pad + std::max(0, -sx), originY = pad + std::max(0, -sy);
    const int areaWidth = width - 2 * pad - std::abs(sx);

    // Shadow first, then every outline, then the letters, so no outline covers a neighbour.
    enum class Layer { Shadow, Outline, Fill };
    for (Layer layer : {Layer::Shadow, Layer::Outline, Layer::Fill}) {
        if (layer == Layer::Shadow && sx == 0 && sy == 0) continue;
        if (layer == Layer::Outline && !outlineFont) continue;
        // An empty row still counts in `li`, so blank lines keep their height.
        for (std::size_t li = 0; li < lines.size(); ++li) {
            const Line& line = lines[li];
            const int alignX = block.align == TextAlign::Left     ? 0
                               : block.align == TextAlign::Center ? (areaWidth - line.width) / 2
                                                                  : areaWidth - line.width;
            for (const Piece& p : line.pieces) {
                // Spaces have already done their work in the `x` of the pieces after them.
                if (p.text.find_first_not_of(' ') == std::string::npos) continue;
                TTF_Font* f = layer == Layer::Outline ? outlineFont : font;
                // Rendered in white so that the tint alone sets the colour in Composite.
                SDL_Surface* glyphs = TTF_RenderUTF8_Blended(f, p.text.c_str(), SDL_Color{255, 255, 255, 255});
                if (!glyphs) continue;
                int x = originX + alignX + p.x, y = originY + static_cast<int>(li) * lineSkip;
                Color tint = p.color;
                if (layer == Layer::Shadow)
                    x += sx, y += sy,
                        tint = {block.shadowColor.r, block.shadowColor.g, block.shadowColor.b,
                                block.shadowColor.a * p.color.a};
                // Glyphs from the outline font come out `pad` pixels larger on each side, so they
                // move back by that much to stay centred on the letters.
                if (layer == Layer::Outline)
                    x -= pad, y -= pad,
                        tint = {block.outlineColor.r, block.outlineColor.g, block.outlineColor.b,
                                block.outlineColor.a * p.color.a};
                Composite(out, glyphs, x, y, tint);
                SDL_FreeSurface(glyphs);
            }
        }
    }
    return out;
}

}  // namespace engine
