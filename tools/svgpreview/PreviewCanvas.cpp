// Shared canvas work of the preview tool; see PreviewCanvas.h.
#include "PreviewCanvas.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <map>

namespace fs = std::filesystem;

namespace {

// A 5x7 bitmap font for the labels; SDL2_ttf is not needed for a few file names.
const char* const GlyphChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./-_x:";
// One entry per character of GlyphChars, in the same order, because DrawText uses the position in
// that string as the index here. An entry holds seven rows from top to bottom, with the leftmost
// of the five pixels in bit 4.
const unsigned char Glyphs[][7] = {
    {14, 17, 17, 31, 17, 17, 17}, {30, 17, 17, 30, 17, 17, 30}, {14, 17, 16, 16, 16, 17, 14},
    {30, 17, 17, 17, 17, 17, 30}, {31, 16, 16, 30, 16, 16, 31}, {31, 16, 16, 30, 16, 16, 16},
    {14, 17, 16, 23, 17, 17, 15}, {17, 17, 17, 31, 17, 17, 17}, {14, 4, 4, 4, 4, 4, 14},
    {7, 2, 2, 2, 2, 18, 12},      {17, 18, 20, 24, 20, 18, 17}, {16, 16, 16, 16, 16, 16, 31},
    {17, 27, 21, 21, 17, 17, 17}, {17, 17, 25, 21, 19, 17, 17}, {14, 17, 17, 17, 17, 17, 14},
    {30, 17, 17, 30, 16, 16, 16}, {14, 17, 17, 17, 21, 18, 13}, {30, 17, 17, 30, 20, 18, 17},
    {15, 16, 16, 14, 1, 1, 30},   {31, 4, 4, 4, 4, 4, 4},       {17, 17, 17, 17, 17, 17, 14},
    {17, 17, 17, 17, 17, 10, 4},  {17, 17, 17, 21, 21, 21, 10}, {17, 17, 10, 4, 10, 17, 17},
    {17, 17, 10, 4, 4, 4, 4},     {31, 1, 2, 4, 8, 16, 31},     {14, 17, 19, 21, 25, 17, 14},
    {4, 12, 4, 4, 4, 4, 14},      {14, 17, 1, 2, 4, 8, 31},     {31, 2, 4, 2, 1, 17, 14},
    {2, 6, 10, 18, 31, 2, 2},     {31, 16, 30, 1, 1, 17, 14},   {6, 8, 16, 30, 17, 17, 14},
    {31, 1, 2, 4, 8, 8, 8},       {14, 17, 17, 14, 17, 17, 14}, {14, 17, 17, 15, 1, 2, 12},
    {0, 0, 0, 0, 0, 12, 12},      {1, 2, 2, 4, 8, 8, 16},       {0, 0, 0, 31, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 31},       {0, 0, 17, 10, 4, 10, 17},    {0, 12, 12, 0, 12, 12, 0},
};

}  // namespace

// Every character moves the pen by 6 pixels, five for the glyph and one for the gap. Characters
// without a glyph move it too, so a space simply leaves a hole.
void DrawText(SDL_Surface* dst, int x, int y, const std::string& text, Uint32 colour) {
    for (char c : text) {
        // Letters are drawn as capitals, but a small x has its own glyph and must not be folded
        // into the capital one.
        const char up = c == 'x' ? 'x' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* at = std::strchr(GlyphChars, up);
        // strchr also finds the terminator of GlyphChars, so a NUL inside the text would otherwise
        // index one past the last glyph.
        if (at != nullptr && up != '\0') {
            const unsigned char* rows = Glyphs[at - GlyphChars];
            for (int r = 0; r < 7; ++r)
                for (int b = 0; b < 5; ++b)
                    if ((rows[r] >> (4 - b)) & 1) {
                        SDL_Rect px{x + b, y + r, 1, 1};
                        SDL_FillRect(dst, &px, colour);
                    }
        }
        x += 6;
    }
}

// The caller owns the surface, which starts fully transparent. Frames usually end in Save, which
// frees it.
SDL_Surface* NewCanvas(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32); }

// Rasterises at exactly w x h pixels; a broken file yields nullptr and a message, not a stop.
SDL_Surface* Rasterise(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot open %s: %s\n", file.c_str(), SDL_GetError());
        return nullptr;
    }
    // A small sprite or scale can round down to 0 pixels, so both sides are raised to at least 1.
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, std::max(w, 1), std::max(h, 1));
    SDL_RWclose(rw);
    if (raw == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot rasterise %s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    // The result has the same pixel format as the canvases. The caller must free it, and has to
    // test for nullptr because the conversion can fail as well.
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return out;
}

// Draws at the source's own size with (x, y) as its top left corner; the blit clips whatever falls
// outside dst. The alpha multiplies the alpha of each pixel, and both settings stay on src after
// the call.
void Blend(SDL_Surface* src, SDL_Surface* dst, int x, int y, Uint8 alpha) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, alpha);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

std::vector<Sprite> FindSprites(const fs::path& root) {
    std::vector<Sprite> sprites;
    std::error_code ec;
    // A listing error ends the loop instead of throwing. The sprites found up to then are kept,
    // and the message follows below.
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        Sprite s;
        s.file = it->path().string();
        // The name is the key that placements use: plane/PlaneBody.svg below the root becomes
        // "plane/PlaneBody". The generic form keeps forward slashes on every platform, so the
        // lookups match.
        s.name = fs::relative(it->path(), root).replace_extension().generic_string();
        // IMG_Load is the game's own path: it rasterises at the file's nominal size.
        SDL_Surface* nominal = IMG_Load(s.file.c_str());
        if (nominal == nullptr) {
            std::fprintf(stderr, "svgpreview: IMG_Load failed for %s: %s\n", s.file.c_str(), IMG_GetError());
            // A file that does not load stays out of the list, so a composition that names it
            // later reports it as missing.
            continue;
        }
        // Only the size is kept, since Rasterise draws the file again at the size each placement
        // needs.
        s.nominalW = nominal->w;
        s.nominalH = nominal->h;
        SDL_FreeSurface(nominal);
        sprites.push_back(s);
    }
    if (ec) std::fprintf(stderr, "svgpreview: cannot list %s: %s\n", root.string().c_str(), ec.message().c_str());
    // Directory order is unspecified, so sorting by name gives the same list on every run.
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return sprites;
}

// The pointer leads into the caller's vector and is valid only while that vector is left
// unchanged. The match is exact, and an unknown name gives nullptr.
const Sprite* FindByName(const std::vector<Sprite>& sprites, const std::string& name) {
    for (const Sprite& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// Tiles the woods ground (or a neutral checker when it is missing) under the whole canvas,
// starting at (offsetX, offsetY) so a seam can be placed where we want to inspect it.
void FillGround(SDL_Surface* dst, const Sprite* tile, float ppu, int offsetX, int offsetY) {
    // The nominal size counts 64 pixels per world unit, so a tile 640 pixels wide covers 10 units
    // and is drawn 320 pixels wide at ppu 32. Adding 0.5 rounds to the nearest pixel.
    SDL_Surface* raster = tile ? Rasterise(tile->file,
                                           static_cast<int>(tile->nominalW / NominalPixelsPerUnit * ppu + 0.5f),
                                           static_cast<int>(tile->nominalH / NominalPixelsPerUnit * ppu + 0.5f))
                               : nullptr;
    // Having no tile and failing to rasterise one both end here, with one flat colour over the
    // canvas.
    if (raster == nullptr) {
        SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 90, 110, 80));
        return;
    }
    // Going back one whole tile keeps the start at or left of the edge, even for offsets larger
    // than a tile. With offset 40 and width 320 the tiles start at -280, 40 and 360, which puts a
    // seam at x = 40.
    int startX = offsetX % raster->w - raster->w, startY = offsetY % raster->h - raster->h;
    for (int y = startY; y < dst->h; y += raster->h)
        for (int x = startX; x < dst->w; x += raster->w) Blend(raster, dst, x, y);
    SDL_FreeSurface(raster);
}

// The squares are counted from the corner of the area, so the pattern looks the same wherever the
// area lies. The last cells are cut to fit: a width of 20 gives cells of 8, 8 and 4 pixels.
void FillNeutral(SDL_Surface* dst, const SDL_Rect& area) {
    const Uint32 a = SDL_MapRGB(dst->format, 128, 128, 132), b = SDL_MapRGB(dst->format, 142, 142, 146);
    for (int y = area.y; y < area.y + area.h; y += 8)
        for (int x = area.x; x < area.x + area.w; x += 8) {
            SDL_Rect cell{x, y, std::min(8, area.x + area.w - x), std::min(8, area.y + area.h - y)};
            SDL_FillRect(dst, &cell, (((x - area.x) / 8 + (y - area.y) / 8) % 2) ? a : b);
        }
}

// Layers are painted in list order, so later ones cover earlier ones. Each sprite is rasterised
// anew at its final size, which keeps scaled sprites sharp. A missing or broken sprite costs only
// its own layer.
void Compose(const std::vector<Sprite>& sprites, const std::vector<Placement>& layers, SDL_Surface* dst,
             const View& view) {
    for (const Placement& p : layers) {
        const Sprite* s = FindByName(sprites, p.name);
        if (s == nullptr) {
            std::fprintf(stderr, "svgpreview: composition skips missing sprite %s\n", p.name);
            continue;
        }
        // A sprite 128 pixels wide at ppu 32 and scale 0.5 becomes 128 / 64 * 32 * 0.5 = 32
        // pixels.
        const int w = static_cast<int>(s->nominalW / NominalPixelsPerUnit * view.ppu * p.scale + 0.5f);
        const int h = static_cast<int>(s->nominalH / NominalPixelsPerUnit * view.ppu * p.scale + 0.5f);
        if (SDL_Surface* r = Rasterise(s->file, w, h)) {
            // The view's centre lands in the middle of the canvas. World y grows upwards and
            // surface rows grow downwards, hence the minus for y: on a canvas 1280 high at ppu 32,
            // y = 18.9 lands at 640 - 604.8 = 35.2.
            const float px = dst->w / 2.0f + (p.x - view.centreX) * view.ppu;
            const float py = dst->h / 2.0f - (p.y - view.centreY) * view.ppu;
            // The tint multiplies the sprite's colours during the blit, so it must be set before
            // Blend; white leaves them as they are.
            SDL_SetSurfaceColorMod(r, p.tint.r, p.tint.g, p.tint.b);
            Blend(r, dst, static_cast<int>(px - w / 2.0f), static_cast<int>(py - h / 2.0f), p.alpha);
            SDL_FreeSurface(r);
        }
    }
}

namespace {

// The HUD's face; the preview only needs it for mock labels, so a missing font costs the labels
// and one message, nothing else.
TTF_Font* LabelFont(int pixels) {
    // Fonts are opened once per pixel size and kept until the process ends, so callers must not
    // close them. The first failure of any size turns labels off for good, which is what limits
    // the message to one.
    static std::map<int, TTF_Font*> fonts;
    static bool failed = false;
    if (failed) return nullptr;
    if (auto it = fonts.find(pixels); it != fonts.end()) return it->second;
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        std::fprintf(stderr, "svgpreview: no labels, SDL2_ttf: %s\n", TTF_GetError());
        failed = true;
        return nullptr;
    }
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    TTF_Font* font = TTF_OpenFont(path, pixels);
    if (font == nullptr) {
        std::fprintf(stderr, "svgpreview: no labels, cannot open %s: %s\n", path, TTF_GetError());
        failed = true;
        return nullptr;
    }
    fonts[pixels] = font;
    return font;
}

}  // namespace

void DrawLabels(SDL_Surface* dst, const std::vector<Label>& labels, const View& view) {
    for (const Label& l : labels) {
        // A height of 0.42 at ppu 32 gives 0.42 * 32 * 1.35 = 18 pixels, and with that an outline
        // of 18 / 9 = 2. Tiny labels stay at 6 pixels or more.
        const int pixels = std::max(6, static_cast<int>(l.height * view.ppu * 1.35f));
        TTF_Font* font = LabelFont(pixels);
        // After one failure LabelFont keeps returning nullptr, so going on with the other labels
        // would be pointless.
        if (font == nullptr) return;
        const int outline = std::max(1, pixels / 9);
        TTF_SetFontOutline(font, outline);
        SDL_Surface* back = TTF_RenderUTF8_Blended(font, l.text.c_str(), SDL_Color{43, 30, 47, 255});
        // The outline is a setting of the shared, cached font. Without this reset the white face
        // would be as fat as the dark text behind it.
        TTF_SetFontOutline(font, 0);
        SDL_Surface* face = TTF_RenderUTF8_Blended(font, l.text.c_str(), SDL_Color{255, 255, 255, 255});
        if (back != nullptr && face != nullptr) {
            const int cx = static_cast<int>(dst->w / 2.0f + (l.x - view.centreX) * view.ppu);
            const int cy = static_cast<int>(dst->h / 2.0f - (l.y - view.centreY) * view.ppu);
            // Both surfaces are centred on the same point, the dark one first, so the outline
            // shows evenly on all sides of the white face.
            Blend(back, dst, cx - back->w / 2, cy - back->h / 2);
            Blend(face, dst, cx - face->w / 2, cy - face->h / 2);
        }
        // Either surface may be null here when rendering failed; SDL_FreeSurface accepts that.
        SDL_FreeSurface(back);
        SDL_FreeSurface(face);
    }
}

// Takes over the surface and frees it even when writing fails, so the caller must not touch it
// afterwards.
void Save(SDL_Surface* s, const std::string& out) {
    if (IMG_SavePNG(s, out.c_str()) != 0)
        std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
}

// At ppu 32 the frame is 720 x 1280 pixels. The offsets only move the ground tiles, not the
// sprites composed later, and the caller owns the result.
SDL_Surface* NewViewFrame(const Sprite* ground, float ppu, int groundOffsetX, int groundOffsetY) {
    SDL_Surface* frame = NewCanvas(static_cast<int>(22.5f * ppu), static_cast<int>(40 * ppu));
    FillGround(frame, ground, ppu, groundOffsetX, groundOffsetY);
    return frame;
}
