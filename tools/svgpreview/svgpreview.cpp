// Contact sheets and a composed flight frame for the SVG sprites, rasterised through
// SDL2_image (nanosvg), the same loader the game uses, so what we see here is what ships.
//
//   svgpreview [SPRITES_DIR] [OUT_DIR]      (defaults: content/sprites  /tmp/svgpreview-out)
//   svgpreview --one FILE OUT.png WIDTH     (one file, close up)
//
// Writes OUT_DIR/sheet_neutral.png, sheet_woods.png, flight.png, start.png, plane_loadouts.png and, for
// every ground tile, seams_NAME.png with four copies meeting in the middle.
// Sprite sizes are read from the files themselves: nominal pixels / 64 = world units.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr float NominalPixelsPerUnit = 64.0f;

struct Sprite {
    std::string name;   // path below the sprites folder, without ".svg"
    std::string file;
    int nominalW = 0;
    int nominalH = 0;
};

// A 5x7 bitmap font for the labels; SDL2_ttf is not needed for a few file names.
const char* const GlyphChars = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789./-_x:";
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

void DrawText(SDL_Surface* dst, int x, int y, const std::string& text, Uint32 colour) {
    for (char c : text) {
        const char up = c == 'x' ? 'x' : static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const char* at = std::strchr(GlyphChars, up);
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

SDL_Surface* NewCanvas(int w, int h) {
    return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
}

// Rasterises at exactly w x h pixels; a broken file yields nullptr and a message, not a stop.
SDL_Surface* Rasterise(const std::string& file, int w, int h) {
    SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
    if (rw == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot open %s: %s\n", file.c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, std::max(w, 1), std::max(h, 1));
    SDL_RWclose(rw);
    if (raw == nullptr) {
        std::fprintf(stderr, "svgpreview: cannot rasterise %s: %s\n", file.c_str(), IMG_GetError());
        return nullptr;
    }
    SDL_Surface* out = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    return out;
}

void Blend(SDL_Surface* src, SDL_Surface* dst, int x, int y, Uint8 alpha = 255) {
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceAlphaMod(src, alpha);
    SDL_Rect at{x, y, src->w, src->h};
    SDL_BlitSurface(src, nullptr, dst, &at);
}

std::vector<Sprite> FindSprites(const fs::path& root) {
    std::vector<Sprite> sprites;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".svg") continue;
        Sprite s;
        s.file = it->path().string();
        s.name = fs::relative(it->path(), root).replace_extension().generic_string();
        // IMG_Load is the game's own path: it rasterises at the file's nominal size.
        SDL_Surface* nominal = IMG_Load(s.file.c_str());
        if (nominal == nullptr) {
            std::fprintf(stderr, "svgpreview: IMG_Load failed for %s: %s\n", s.file.c_str(), IMG_GetError());
            continue;
        }
        s.nominalW = nominal->w;
        s.nominalH = nominal->h;
        SDL_FreeSurface(nominal);
        sprites.push_back(s);
    }
    if (ec) std::fprintf(stderr, "svgpreview: cannot list %s: %s\n", root.string().c_str(), ec.message().c_str());
    std::sort(sprites.begin(), sprites.end(), [](const Sprite& a, const Sprite& b) { return a.name < b.name; });
    return sprites;
}

const Sprite* FindByName(const std::vector<Sprite>& sprites, const std::string& name) {
    for (const Sprite& s : sprites)
        if (s.name == name) return &s;
    return nullptr;
}

// Tiles the woods ground (or a neutral checker when it is missing) under the whole canvas,
// starting at (offsetX, offsetY) so a seam can be placed where we want to inspect it.
void FillGround(SDL_Surface* dst, const Sprite* tile, float ppu, int offsetX, int offsetY) {
    SDL_Surface* raster = tile ? Rasterise(tile->file, static_cast<int>(tile->nominalW / NominalPixelsPerUnit * ppu + 0.5f),
                                           static_cast<int>(tile->nominalH / NominalPixelsPerUnit * ppu + 0.5f))
                               : nullptr;
    if (raster == nullptr) {
        SDL_FillRect(dst, nullptr, SDL_MapRGB(dst->format, 90, 110, 80));
        return;
    }
    int startX = offsetX % raster->w - raster->w, startY = offsetY % raster->h - raster->h;
    for (int y = startY; y < dst->h; y += raster->h)
        for (int x = startX; x < dst->w; x += raster->w) Blend(raster, dst, x, y);
    SDL_FreeSurface(raster);
}

void FillNeutral(SDL_Surface* dst, const SDL_Rect& area) {
    const Uint32 a = SDL_MapRGB(dst->format, 128, 128, 132), b = SDL_MapRGB(dst->format, 142, 142, 146);
    for (int y = area.y; y < area.y + area.h; y += 8)
        for (int x = area.x; x < area.x + area.w; x += 8) {
            SDL_Rect cell{x, y, std::min(8, area.x + area.w - x), std::min(8, area.y + area.h - y)};
            SDL_FillRect(dst, &cell, (((x - area.x) / 8 + (y - area.y) / 8) % 2) ? a : b);
        }
}

void WriteSheet(const std::vector<Sprite>& sprites, const Sprite* ground, bool woods, const std::string& out) {
    constexpr int Cell = 168, Box = 148, Label = 22, Columns = 8;
    const int rows = (static_cast<int>(sprites.size()) + Columns - 1) / Columns;
    SDL_Surface* sheet = NewCanvas(Columns * Cell, std::max(rows, 1) * (Cell + Label));
    SDL_FillRect(sheet, nullptr, SDL_MapRGB(sheet->format, 40, 40, 44));
    for (size_t i = 0; i < sprites.size(); ++i) {
        const Sprite& s = sprites[i];
        const int cx = static_cast<int>(i % Columns) * Cell, cy = static_cast<int>(i / Columns) * (Cell + Label);
        SDL_Rect area{cx + 2, cy + 2, Cell - 4, Cell - 4};
        if (woods) {
            SDL_Surface* cell = NewCanvas(area.w, area.h);
            FillGround(cell, ground, 48.0f, 0, 0);
            Blend(cell, sheet, area.x, area.y);
            SDL_FreeSurface(cell);
        } else {
            FillNeutral(sheet, area);
        }
        // Big sprites shrink to the box; small ones grow at most 4x so their edges can be read.
        const float fit = std::min({static_cast<float>(Box) / s.nominalW, static_cast<float>(Box) / s.nominalH, 4.0f});
        const int w = std::max(1, static_cast<int>(s.nominalW * fit)), h = std::max(1, static_cast<int>(s.nominalH * fit));
        if (SDL_Surface* r = Rasterise(s.file, w, h)) {
            Blend(r, sheet, cx + (Cell - w) / 2, cy + (Cell - h) / 2);
            SDL_FreeSurface(r);
        }
        char size[48];
        std::snprintf(size, sizeof size, "%.2fx%.2f", s.nominalW / NominalPixelsPerUnit, s.nominalH / NominalPixelsPerUnit);
        const std::string base = s.name.substr(s.name.find_last_of('/') + 1);
        DrawText(sheet, cx + 4, cy + Cell + 1, base.substr(0, 27), SDL_MapRGB(sheet->format, 235, 235, 235));
        DrawText(sheet, cx + 4, cy + Cell + 11, size, SDL_MapRGB(sheet->format, 160, 160, 170));
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0) std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
}

// One placed sprite of a composed frame: centre in world units (y up), optional scale and alpha.
struct Placement {
    const char* name;
    float x, y;
    float scale = 1.0f;
    Uint8 alpha = 255;
};

void Compose(const std::vector<Sprite>& sprites, const std::vector<Placement>& layers, SDL_Surface* dst, float ppu,
             float viewCentreX, float viewCentreY) {
    for (const Placement& p : layers) {
        const Sprite* s = FindByName(sprites, p.name);
        if (s == nullptr) {
            std::fprintf(stderr, "svgpreview: composition skips missing sprite %s\n", p.name);
            continue;
        }
        const int w = static_cast<int>(s->nominalW / NominalPixelsPerUnit * ppu * p.scale + 0.5f);
        const int h = static_cast<int>(s->nominalH / NominalPixelsPerUnit * ppu * p.scale + 0.5f);
        if (SDL_Surface* r = Rasterise(s->file, w, h)) {
            const float px = dst->w / 2.0f + (p.x - viewCentreX) * ppu, py = dst->h / 2.0f - (p.y - viewCentreY) * ppu;
            Blend(r, dst, static_cast<int>(px - w / 2.0f), static_cast<int>(py - h / 2.0f), p.alpha);
            SDL_FreeSurface(r);
        }
    }
}

void Save(SDL_Surface* s, const std::string& out) {
    if (IMG_SavePNG(s, out.c_str()) != 0) std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(s);
}

// A portrait view (22.5 x 40 units) in mid-flight: ground, plane with its parts, shots,
// pickups, effects and the HUD, all at the sizes their files declare.
void WriteFlight(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 32.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(22.5f * Ppu), static_cast<int>(40 * Ppu));
    FillGround(frame, ground, Ppu, 100, 150);
    const std::vector<Placement> layers = {
        {"ground/TreeCluster1", -7, 13},   {"ground/TreeCluster2", 8, 4},     {"ground/Bush", -3, 2},
        {"ground/Rock", 5, -4},            {"ground/Bush", 9, -12},           {"ground/TreeCluster1", -8, -14},
        {"plane/PlaneShadow", 0.9f, -10.6f},
        {"ground/Cloud1", -6, 6, 1, 200},
        {"bullets/MainBullet", -0.32f, 0}, {"bullets/MainBullet", 0.32f, 0},  {"bullets/MainBullet", -0.32f, -4.2f},
        {"bullets/MainBullet", 0.32f, -4.2f}, {"bullets/WingBullet", -1.1f, -2.5f}, {"bullets/WingBullet", 1.1f, -2.5f},
        {"bullets/SideBullet", -2.6f, -5.6f}, {"bullets/SideBullet", 2.6f, -5.6f},
        {"plane/PlaneBodyLightArmor", 0, -8}, {"plane/WingGunLevel2", 0, -8}, {"plane/MainGunLevel3", 0, -8},
        {"plane/SideGuns", 0, -8},         {"plane/Propeller1", 0, -8},       {"bullets/MuzzleFlash2", -0.32f, -6.2f},
        {"bullets/MuzzleFlash1", 0.32f, -6.2f}, {"fx/Smoke2", 0.8f, -8.6f, 1, 220}, {"fx/MagnetField", 0, -8, 1, 170},
        {"pickups/Star", -4, 7},           {"pickups/Star", -3, 8.5f},         {"pickups/Star", -5, 8.8f},
        {"pickups/PowerUpShield", 4, 9},   {"pickups/PowerUpDoubleStars", 6.5f, -1},
        {"fx/ExplosionRing", 6, 12, 0.8f, 200}, {"fx/ExplosionFlash", 6, 12, 0.6f},
        {"fx/Debris1", 7.6f, 13.4f}, {"fx/Debris2", 4.6f, 13.1f}, {"fx/Debris3", 6.4f, 10.3f},
        {"ground/Cloud2", 7, -16, 1, 200},
        {"hud/DangerZoneEdge", -10.5f, 0, 1, 130},
        {"hud/BarFrame", -6.5f, 18.9f}, {"hud/HealthBarFill", -6.0f, 18.9f}, {"hud/HeartIcon", -10.125f, 18.9f},
        {"hud/BarFrame", 4.7f, 18.9f},  {"hud/ArmorBarFill", 5.2f, 18.9f},   {"hud/ArmorIcon", 1.075f, 18.9f},
        {"hud/PauseButton", 10.0f, 18.9f},
        {"hud/IndicatorMagnet", -10.2f, 16.9f}, {"hud/IndicatorDoubleStars", -8.8f, 16.9f},
        {"hud/IndicatorShield", -7.4f, 16.9f},
    };
    Compose(sprites, layers, frame, Ppu, 0, 0);
    Save(frame, out);
}

// The moment before the flight: the plane waits over the start circle and its hand hint.
void WriteStart(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 32.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(22.5f * Ppu), static_cast<int>(40 * Ppu));
    FillGround(frame, ground, Ppu, 0, 0);
    const std::vector<Placement> layers = {
        {"ground/TreeCluster2", -6, 8},     {"ground/Rock", 7, 2},              {"plane/PlaneShadow", 0.8f, -9.6f},
        {"plane/PlaneBody", 0, -9},         {"plane/MainGunLevel1", 0, -9},     {"plane/Propeller2", 0, -9},
        {"ground/Cloud1", 5, 12, 1, 220},   {"ground/Cloud2", -7, -2, 1, 200},  {"hud/StartCircleRing", 0, -14},
        {"hud/StartCircleHand", 0.0f, -15.3f}, {"hud/BarFrame", -6.5f, 18.9f}, {"hud/HealthBarFill", -6.0f, 18.9f},
        {"hud/HeartIcon", -10.125f, 18.9f}, {"hud/PauseButton", 10.0f, 18.9f},
    };
    Compose(sprites, layers, frame, Ppu, 0, 0);
    Save(frame, out);
}

// The loadouts side by side, close up, to check that gun, armour and propeller overlays line up.
void WriteLoadouts(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 110.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(8 * Ppu), static_cast<int>(8 * Ppu));
    FillGround(frame, ground, Ppu, 0, 0);
    const std::vector<Placement> layers = {
        {"plane/PlaneShadow", -1.6f, 1.6f}, {"plane/PlaneBody", -2, 2}, {"plane/MainGunLevel1", -2, 2},
        {"plane/Propeller1", -2, 2},
        {"plane/PlaneShadow", 2.4f, 1.6f}, {"plane/PlaneBodyLightArmor", 2, 2}, {"plane/WingGunLevel1", 2, 2},
        {"plane/MainGunLevel2", 2, 2}, {"plane/Propeller2", 2, 2}, {"fx/Smoke1", 2.6f, 1.6f}, {"fx/Flame1", 2.9f, 2.0f},
        {"fx/Spark2", 1.0f, 2.3f},
        {"plane/PlaneShadow", -1.6f, -2.4f}, {"plane/PlaneBodyHeavyArmor", -2, -2}, {"plane/WingGunLevel2", -2, -2},
        {"plane/MainGunLevel3", -2, -2}, {"plane/SideGuns", -2, -2}, {"plane/Propeller3", -2, -2},
        {"plane/PlaneShadow", 2.4f, -2.4f}, {"plane/PlaneBodyHeavyArmor", 2, -2}, {"plane/WingGunLevel3", 2, -2},
        {"plane/MainGunLevel4", 2, -2}, {"plane/SideGuns", 2, -2}, {"plane/Propeller1", 2, -2},
        {"bullets/MuzzleFlash1", 1.87f, -0.65f}, {"bullets/MuzzleFlash3", 2.13f, -0.65f}, {"fx/ShieldBubble", 2, -2},
    };
    Compose(sprites, layers, frame, Ppu, 0, 0);
    Save(frame, out);
}

// Every "...Tile" sprite, 2 x 2 with the four corners meeting in the middle, to check the seams.
void WriteSeams(const std::vector<Sprite>& sprites, const fs::path& outDir) {
    for (const Sprite& s : sprites) {
        if (s.name.size() < 4 || s.name.compare(s.name.size() - 4, 4, "Tile") != 0) continue;
        const int w = s.nominalW, h = s.nominalH;
        SDL_Surface* frame = NewCanvas(w, h);
        FillGround(frame, &s, NominalPixelsPerUnit, w / 2, h / 2);
        std::string base = s.name.substr(s.name.find_last_of('/') + 1);
        Save(frame, (outDir / ("seams_" + base + ".png")).string());
    }
}

}  // namespace

// Close-up of one file on the neutral checker, for detail work: svgpreview --one FILE OUT.png WIDTH
int WriteOne(const std::string& file, const std::string& out, int width) {
    SDL_Surface* nominal = IMG_Load(file.c_str());
    if (nominal == nullptr) {
        std::fprintf(stderr, "svgpreview: IMG_Load failed for %s: %s\n", file.c_str(), IMG_GetError());
        return 1;
    }
    const int height = std::max(1, width * nominal->h / std::max(nominal->w, 1));
    SDL_FreeSurface(nominal);
    SDL_Surface* canvas = NewCanvas(width, height);
    FillNeutral(canvas, SDL_Rect{0, 0, width, height});
    if (SDL_Surface* r = Rasterise(file, width, height)) {
        Blend(r, canvas, 0, 0);
        SDL_FreeSurface(r);
    }
    Save(canvas, out);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 5 && std::string(argv[1]) == "--one") return WriteOne(argv[2], argv[3], std::max(1, std::atoi(argv[4])));
    const fs::path root = argc > 1 ? argv[1] : "content/sprites";
    const fs::path outDir = argc > 2 ? argv[2] : "/tmp/svgpreview-out";
    if (IMG_Init(IMG_INIT_PNG) == 0) std::fprintf(stderr, "svgpreview: PNG support missing: %s\n", IMG_GetError());
    std::error_code ec;
    fs::create_directories(outDir, ec);
    if (ec) {
        std::fprintf(stderr, "svgpreview: cannot create %s: %s\n", outDir.string().c_str(), ec.message().c_str());
        return 1;
    }
    const std::vector<Sprite> sprites = FindSprites(root);
    if (sprites.empty()) {
        std::fprintf(stderr, "svgpreview: no SVG sprites under %s\n", root.string().c_str());
        return 1;
    }
    const Sprite* ground = FindByName(sprites, "ground/WoodsTile");
    WriteSheet(sprites, ground, false, (outDir / "sheet_neutral.png").string());
    WriteSheet(sprites, ground, true, (outDir / "sheet_woods.png").string());
    WriteFlight(sprites, ground, (outDir / "flight.png").string());
    WriteLoadouts(sprites, ground, (outDir / "plane_loadouts.png").string());
    WriteStart(sprites, ground, (outDir / "start.png").string());
    WriteSeams(sprites, outDir);
    std::printf("svgpreview: %zu sprites, sheets written to %s\n", sprites.size(), outDir.string().c_str());
    IMG_Quit();
    return 0;
}
