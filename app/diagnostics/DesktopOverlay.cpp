/*
 * Shows one text panel at a time over the playfield, drawn with SDL. Draw asks Lines for the shown
 * panel's text, Font for a font sized to the field's width, and DrawGraph for the bars under the
 * diagnostics, which are read from the same frame times as the figures above them. The font is
 * opened on first use, kept between draws until the size changes, and closed by this object.
 */
#include "app/diagnostics/DesktopOverlay.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/render/sdl/SdlText.h"
#include "engine/time/Time.h"

namespace app {

namespace {
// Counted without the heading, so the log panel holds at most 29 lines.
constexpr std::size_t kLogLines = 28;

// Both values are passed as doubles, so whole counts need "%.0f" too; a format with one
// placeholder ignores b.
std::string Format(const char* format, double a, double b = 0) {
    char text[96];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}
}  // namespace

// The font goes first, since SDL_ttf must still be running to close it. The library is shut down
// only if this object started it.
DesktopOverlay::~DesktopOverlay() {
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

std::vector<std::string> DesktopOverlay::HelpLines() {
    return {"CONTROLS",
            "",
            "Mouse / touch     the finger",
            "Arrows / WASD     move the finger",
            "Space (held)      finger down; let go to slow time",
            "Esc / Backspace   back (pause)",
            "Arrows + Enter    choose and press a button",
            "F11 / Alt+Enter   full screen",
            "F1 help   F3 diagnostics   F4 log",
            "",
            "GAME CONTROLLER",
            "",
            "Left stick        move the finger",
            "A / right trigger finger down",
            "D-pad + A         choose and press a button",
            "B / Start         back (pause)",
            "",
            "Settings: settings.json in the data directory"};
}

std::vector<std::string> DesktopOverlay::Lines(const engine::Engine* engine) const {
    switch (shown_) {
        case OverlayPanel::None: return {};
        case OverlayPanel::Help: return HelpLines();
        case OverlayPanel::Log: {
            std::vector<std::string> lines = engine::Logger::Get().Lines();
            // Trims a copy, so the logger keeps its own lines: of 100 lines, the first 72 are
            // dropped here.
            if (lines.size() > kLogLines) lines.erase(lines.begin(), lines.end() - kLogLines);
            lines.insert(lines.begin(), "LOG (last lines)");
            return lines;
        }
        case OverlayPanel::Diagnostics: break;
    }
    float step = 0, draw = 0;
    for (std::size_t i = 0; i < times_.Count(); ++i) {
        step = std::max(step, times_.At(i).stepMs);
        draw = std::max(draw, times_.At(i).drawMs);
    }
    std::vector<std::string> lines = {"DIAGNOSTICS", Format("%.1f frames/s", times_.Fps()),
                                      Format("worst step %.1f ms, draw %.1f ms", step, draw)};
    if (engine) {
        int objects = 0, bullets = 0;
        // The callback counts and returns false for each object, so the search never settles on a
        // match; inactive objects are left out of both counts.
        engine->FindObjectWhere([&](engine::GameObject& o) {
            if (!o.ActiveInHierarchy()) return false;
            ++objects;
            if (o.Layer().find("Bullet") != std::string::npos) ++bullets;
            return false;
        });
        lines.push_back(Format("%.0f objects, %.0f bullets", objects, bullets));
        lines.push_back(
            Format("time scale %.2f, frame %.0f", engine->clock.timeScale, static_cast<double>(engine->clock.frame)));
    }
    lines.push_back("step (green) and draw (orange), last 240 frames:");
    return lines;
}

// Returns the font at this size, reopening it when the size changes, or null when it can't be had.
// A failure is remembered, which stops a new attempt and a log line on every draw; a font already
// open still serves its own size.
TTF_Font* DesktopOverlay::Font(int size) {
    if (font_ && fontSize_ == size) return font_;
    if (fontFailed_) return nullptr;
    if (!TTF_WasInit()) {
        if (TTF_Init() != 0) {
            fontFailed_ = true;
            return nullptr;
        }
        ttfStarted_ = true;
    }
    const char* dir = std::getenv("MOKIRI_FONT_DIR");
    const std::filesystem::path file = std::filesystem::path(dir && *dir ? dir : engine::SdlText::kDefaultFontFolder) /
                                       "DejaVuSansMono.ttf";
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    if (!font) {
        engine::Log("Overlay: cannot open font '", file.string(), "' (", TTF_GetError(), ")");
        fontFailed_ = true;
        return nullptr;
    }
    // The old font is closed only once the new one is open, so a failed open leaves font_ and
    // fontSize_ a matching pair.
    if (font_) TTF_CloseFont(font_);
    font_ = font;
    fontSize_ = size;
    return font_;
}

void DesktopOverlay::DrawGraph(SDL_Renderer* renderer, SDL_Rect area) const {
    SDL_SetRenderDrawColor(renderer, 255, 255, 255, 60);
    const int budget = area.y + area.h - area.h * 16 / 33;  // the 60 Hz budget on a 33 ms scale
    SDL_RenderDrawLine(renderer, area.x, budget, area.x + area.w, budget);
    const float pxPerMs = static_cast<float>(area.h) / 33.0f;
    const float barW = static_cast<float>(area.w) / static_cast<float>(FrameTimes::kFrames);
    for (std::size_t i = 0; i < times_.Count(); ++i) {
        const FrameTimes::Frame f = times_.At(i);
        // Placed from the unrounded width so that rounding doesn't add up: at 1.5 pixels a bar,
        // the bars start at 0, 1, 3 and 4.
        const int x = area.x + static_cast<int>(static_cast<float>(i) * barW);
        const int w = std::max(1, static_cast<int>(barW));
        const int stepH = std::min(area.h, static_cast<int>(f.stepMs * pxPerMs));
        // The draw bar stands on the step bar and gets only the height left: in an area 66 pixels
        // high, at 2 pixels a millisecond, two times of 20 ms give 40 and 26 pixels.
        const int drawH = std::min(area.h - stepH, static_cast<int>(f.drawMs * pxPerMs));
        SDL_Rect stepBar{x, area.y + area.h - stepH, w, stepH}, drawBar{x, stepBar.y - drawH, w, drawH};
        SDL_SetRenderDrawColor(renderer, 90, 220, 110, 230);
        SDL_RenderFillRect(renderer, &stepBar);
        SDL_SetRenderDrawColor(renderer, 250, 160, 50, 230);
        SDL_RenderFillRect(renderer, &drawBar);
    }
}

void DesktopOverlay::Draw(SDL_Renderer* renderer, SDL_Rect field, const engine::Engine* engine) {
    if (shown_ == OverlayPanel::None || !renderer || field.w <= 0) return;
    const std::vector<std::string> lines = Lines(engine);
    // Sized so the longest help line fits the narrowest window; the log's long lines smaller still.
    const int size = std::max(9, field.w / (shown_ == OverlayPanel::Log ? 48 : 40));
    TTF_Font* font = Font(size);
    // Without a font the panel and the graph are still drawn, with a stand-by line height and no
    // text.
    const int lineH = font ? TTF_FontLineSkip(font) : size + 4;
    const int margin = field.w / 30;
    const int graphH = shown_ == OverlayPanel::Diagnostics ? field.h / 8 : 0;
    SDL_Rect panel{field.x + margin, field.y + margin, field.w - 2 * margin,
                   static_cast<int>(lines.size()) * lineH + 2 * margin + graphH};
    if (shown_ != OverlayPanel::Diagnostics) panel.h = std::max(panel.h, field.h - 2 * margin);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 12, 16, 32, 215);
    SDL_RenderFillRect(renderer, &panel);
    SDL_SetRenderDrawColor(renderer, 120, 170, 255, 255);
    SDL_RenderDrawRect(renderer, &panel);
    // Cuts off lines wider than the panel; the clip is lifted at the end, or it would limit
    // whatever is drawn next.
    SDL_RenderSetClipRect(renderer, &panel);
    int y = panel.y + margin;
    for (std::size_t i = 0; i < lines.size() && font; ++i, y += lineH) {
        // A blank line has nothing to render, but the loop still moves y on, which leaves the gap.
        if (lines[i].empty()) continue;
        const SDL_Color colour = i == 0 ? SDL_Color{255, 214, 64, 255} : SDL_Color{235, 240, 255, 255};
        SDL_Surface* text = TTF_RenderUTF8_Blended(font, lines[i].c_str(), colour);
        if (!text) continue;
        if (SDL_Texture* t = SDL_CreateTextureFromSurface(renderer, text)) {
            SDL_Rect at{panel.x + margin, y, text->w, text->h};
            SDL_RenderCopy(renderer, t, nullptr, &at);
            SDL_DestroyTexture(t);
        }
        SDL_FreeSurface(text);
    }
    if (graphH > 0) DrawGraph(renderer, {panel.x + margin, y, panel.w - 2 * margin, graphH - margin});
    SDL_RenderSetClipRect(renderer, nullptr);
}

}  // namespace app
