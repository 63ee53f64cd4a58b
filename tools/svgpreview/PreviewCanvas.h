// Shared canvas work of the preview tool: find sprites, rasterise them through SDL2_image (the
// game's loader), place them in world units and save PNGs.
#pragma once

#include <SDL.h>

#include <filesystem>
#include <string>
#include <vector>

constexpr float NominalPixelsPerUnit = 64.0f;

struct Sprite {
    std::string name;  // path below the sprites folder, without ".svg"
    std::string file;
    int nominalW = 0;
    int nominalH = 0;
};

// One placed sprite of a composed frame: centre in world units (y up), optional scale, alpha and
// a colour tint (the engine's sprite colour multiplies the same way).
struct Placement {
    const char* name;
    float x, y;
    float scale = 1.0f;
    Uint8 alpha = 255;
    SDL_Color tint{255, 255, 255, 255};
};

// A line of mock text where the game will draw one (white, dark outline, bold sans), so the
// sockets and plates can be judged with something in them.
struct Label {
    std::string text;
    float x, y;
    float height;  // cap-to-baseline size in world units, roughly
};

// A view onto the world: how many pixels per unit and which world point sits at the centre.
struct View {
    float ppu;
    float centreX = 0.0f;
    float centreY = 0.0f;
};

void DrawText(SDL_Surface* dst, int x, int y, const std::string& text, Uint32 colour);
SDL_Surface* NewCanvas(int w, int h);
SDL_Surface* Rasterise(const std::string& file, int w, int h);
void Blend(SDL_Surface* src, SDL_Surface* dst, int x, int y, Uint8 alpha = 255);
std::vector<Sprite> FindSprites(const std::filesystem::path& root);
const Sprite* FindByName(const std::vector<Sprite>& sprites, const std::string& name);
void FillGround(SDL_Surface* dst, const Sprite* tile, float ppu, int offsetX, int offsetY);
void FillNeutral(SDL_Surface* dst, const SDL_Rect& area);
void Compose(const std::vector<Sprite>& sprites, const std::vector<Placement>& layers, SDL_Surface* dst,
             const View& view);
void DrawLabels(SDL_Surface* dst, const std::vector<Label>& labels, const View& view);
void Save(SDL_Surface* s, const std::string& out);
// A portrait frame of the 22.5 x 40 view at ppu pixels per unit over the woods ground.
SDL_Surface* NewViewFrame(const Sprite* ground, float ppu, int groundOffsetX, int groundOffsetY);
