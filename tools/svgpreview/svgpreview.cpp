// Contact sheets and a composed flight frame for the SVG sprites, rasterised through
// SDL2_image (nanosvg), the same loader the game uses, so what we see here is what ships.
//
//   svgpreview [SPRITES_DIR] [OUT_DIR]      (defaults: content/sprites  /tmp/svgpreview-out)
//   svgpreview --one FILE OUT.png WIDTH     (one file, close up)
//
// Writes OUT_DIR/sheet_neutral.png, sheet_woods.png, flight.png, start.png, plane_loadouts.png, for
// every ground tile seams_NAME.png with four copies meeting in the middle, and the composed frames
// of the special weapons, the slow-time screen and the popups (Frames.h).
// Sprite sizes are read from the files themselves: nominal pixels / 64 = world units.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Frames.h"
#include "PreviewCanvas.h"

namespace fs = std::filesystem;

namespace {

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
        const int w = std::max(1, static_cast<int>(s.nominalW * fit)),
                  h = std::max(1, static_cast<int>(s.nominalH * fit));
        if (SDL_Surface* r = Rasterise(s.file, w, h)) {
            Blend(r, sheet, cx + (Cell - w) / 2, cy + (Cell - h) / 2);
            SDL_FreeSurface(r);
        }
        char size[48];
        std::snprintf(size, sizeof size, "%.2fx%.2f", s.nominalW / NominalPixelsPerUnit,
                      s.nominalH / NominalPixelsPerUnit);
        const std::string base = s.name.substr(s.name.find_last_of('/') + 1);
        DrawText(sheet, cx + 4, cy + Cell + 1, base.substr(0, 27), SDL_MapRGB(sheet->format, 235, 235, 235));
        DrawText(sheet, cx + 4, cy + Cell + 11, size, SDL_MapRGB(sheet->format, 160, 160, 170));
    }
    if (IMG_SavePNG(sheet, out.c_str()) != 0)
        std::fprintf(stderr, "svgpreview: cannot write %s: %s\n", out.c_str(), IMG_GetError());
    SDL_FreeSurface(sheet);
}

// A portrait view (22.5 x 40 units) in mid-flight: ground, plane with its parts, shots,
// pickups, effects and the HUD, all at the sizes their files declare.
void WriteFlight(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 32.0f;
    SDL_Surface* frame = NewViewFrame(ground, Ppu, 100, 150);
    const std::vector<Placement> layers = {
        {"ground/TreeCluster1", -7, 13},
        {"ground/TreeCluster2", 8, 4},
        {"ground/Bush", -3, 2},
        {"ground/Rock", 5, -4},
        {"ground/Bush", 9, -12},
        {"ground/TreeCluster1", -8, -14},
        {"plane/PlaneShadow", 0.9f, -10.6f},
        {"ground/Cloud1", -6, 6, 1, 200},
        {"bullets/MainBullet", -0.32f, 0},
        {"bullets/MainBullet", 0.32f, 0},
        {"bullets/MainBullet", -0.32f, -4.2f},
        {"bullets/MainBullet", 0.32f, -4.2f},
        {"bullets/WingBullet", -1.1f, -2.5f},
        {"bullets/WingBullet", 1.1f, -2.5f},
        {"bullets/SideBullet", -2.6f, -5.6f},
        {"bullets/SideBullet", 2.6f, -5.6f},
        {"plane/PlaneBodyLightArmor", 0, -8},
        {"plane/WingGunLevel2", 0, -8},
        {"plane/MainGunLevel3", 0, -8},
        {"plane/SideGuns", 0, -8},
        {"plane/Propeller1", 0, -8},
        {"bullets/MuzzleFlash2", -0.32f, -6.2f},
        {"bullets/MuzzleFlash1", 0.32f, -6.2f},
        {"fx/Smoke2", 0.8f, -8.6f, 1, 220},
        {"fx/MagnetField", 0, -8, 1, 170},
        {"pickups/Star", -4, 7},
        {"pickups/Star", -3, 8.5f},
        {"pickups/Star", -5, 8.8f},
        // A power-up is its kind's tinted rim, the shared badge and its icon (the badge template).
        {"pickups/PowerUpRim", 4, 9, 1, 255, {47, 184, 224, 255}},
        {"pickups/PowerUpBadge", 4, 9},
        {"pickups/PowerUpIconShield", 4, 9},
        {"pickups/PowerUpRim", 6.5f, -1, 1, 255, {255, 173, 31, 255}},
        {"pickups/PowerUpBadge", 6.5f, -1},
        {"pickups/PowerUpIconDoubleStars", 6.5f, -1},
        {"fx/ExplosionRing", 6, 12, 0.8f, 200},
        {"fx/ExplosionFlash", 6, 12, 0.6f},
        {"fx/Debris1", 7.6f, 13.4f},
        {"fx/Debris2", 4.6f, 13.1f},
        {"fx/Debris3", 6.4f, 10.3f},
        {"ground/Cloud2", 7, -16, 1, 200},
        {"hud/DangerZoneEdge", -10.5f, 0, 1, 130},
        {"hud/BarFrame", -6.5f, 18.9f},
        {"hud/HealthBarFill", -6.0f, 18.9f},
        {"hud/HeartIcon", -10.125f, 18.9f},
        {"hud/BarFrame", 4.7f, 18.9f},
        {"hud/ArmorBarFill", 5.2f, 18.9f},
        {"hud/ArmorIcon", 1.075f, 18.9f},
        {"hud/PauseButton", 10.0f, 18.9f},
        {"hud/IndicatorMagnet", -10.2f, 16.9f},
        {"hud/IndicatorDoubleStars", -8.8f, 16.9f},
        {"hud/IndicatorShield", -7.4f, 16.9f},
    };
    Compose(sprites, layers, frame, View{Ppu});
    Save(frame, out);
}

// The moment before the flight: the plane waits over the start circle and its hand hint.
void WriteStart(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 32.0f;
    SDL_Surface* frame = NewViewFrame(ground, Ppu, 0, 0);
    const std::vector<Placement> layers = {
        {"ground/TreeCluster2", -6, 8},     {"ground/Rock", 7, 2},
        {"plane/PlaneShadow", 0.8f, -9.6f}, {"plane/PlaneBody", 0, -9},
        {"plane/MainGunLevel1", 0, -9},     {"plane/Propeller2", 0, -9},
        {"ground/Cloud1", 5, 12, 1, 220},   {"ground/Cloud2", -7, -2, 1, 200},
        {"hud/StartCircleRing", 0, -14},    {"hud/StartCircleHand", 0.0f, -15.3f},
        {"hud/BarFrame", -6.5f, 18.9f},     {"hud/HealthBarFill", -6.0f, 18.9f},
        {"hud/HeartIcon", -10.125f, 18.9f}, {"hud/PauseButton", 10.0f, 18.9f},
    };
    Compose(sprites, layers, frame, View{Ppu});
    Save(frame, out);
}

// The loadouts side by side, close up, to check that gun, armour and propeller overlays line up.
void WriteLoadouts(const std::vector<Sprite>& sprites, const Sprite* ground, const std::string& out) {
    constexpr float Ppu = 110.0f;
    SDL_Surface* frame = NewCanvas(static_cast<int>(8 * Ppu), static_cast<int>(8 * Ppu));
    FillGround(frame, ground, Ppu, 0, 0);
    const std::vector<Placement> layers = {
        {"plane/PlaneShadow", -1.6f, 1.6f},
        {"plane/PlaneBody", -2, 2},
        {"plane/MainGunLevel1", -2, 2},
        {"plane/Propeller1", -2, 2},
        {"plane/PlaneShadow", 2.4f, 1.6f},
        {"plane/PlaneBodyLightArmor", 2, 2},
        {"plane/WingGunLevel1", 2, 2},
        {"plane/MainGunLevel2", 2, 2},
        {"plane/Propeller2", 2, 2},
        {"fx/Smoke1", 2.6f, 1.6f},
        {"fx/Flame1", 2.9f, 2.0f},
        {"fx/Spark2", 1.0f, 2.3f},
        {"plane/PlaneShadow", -1.6f, -2.4f},
        {"plane/PlaneBodyHeavyArmor", -2, -2},
        {"plane/WingGunLevel2", -2, -2},
        {"plane/MainGunLevel3", -2, -2},
        {"plane/SideGuns", -2, -2},
        {"plane/Propeller3", -2, -2},
        {"plane/PlaneShadow", 2.4f, -2.4f},
        {"plane/PlaneBodyHeavyArmor", 2, -2},
        {"plane/WingGunLevel3", 2, -2},
        {"plane/MainGunLevel4", 2, -2},
        {"plane/SideGuns", 2, -2},
        {"plane/Propeller1", 2, -2},
        {"bullets/MuzzleFlash1", 1.87f, -0.65f},
        {"bullets/MuzzleFlash3", 2.13f, -0.65f},
        {"fx/ShieldBubble", 2, -2},
    };
    Compose(sprites, layers, frame, View{Ppu});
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
    if (argc == 5 && std::string(argv[1]) == "--one")
        return WriteOne(argv[2], argv[3], std::max(1, std::atoi(argv[4])));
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
    WriteWeaponFrames(sprites, ground, outDir);
    WriteScreenFrames(sprites, ground, outDir);
    std::printf("svgpreview: %zu sprites, sheets written to %s\n", sprites.size(), outDir.string().c_str());
    IMG_Quit();
    return 0;
}
