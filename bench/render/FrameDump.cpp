// Writes a few frames of the benchmark's busy scene as PNGs, and compares two such PNGs pixel by
// pixel: how a change to the drawing path changes what is drawn.
//   render_frames dump DIR [software|accelerated] [THREADS]
//   render_frames compare A.png B.png [DIFF.png]
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/render/BusyScene.h"

namespace {

// Builds four scenes afresh, each with its own backend, and saves three shots of each, 20 steps
// apart, such as busy-0.png to busy-2.png. Returns 1 at the first failure reported, leaving the
// files already written.
int Dump(const std::filesystem::path& dir, const std::string& kind, int threads) {
    std::filesystem::create_directories(dir);
    struct Case {
        const char* name;
        int sprites, lines, emitters;
    };
    const Case cases[] = {
        {"busy", 2000, 200, 10}, {"sprites", 2000, 0, 0}, {"lines", 0, 200, 0}, {"particles", 0, 0, 10}};
    for (const Case& c : cases) {
        std::string error;
        // Any kind other than "accelerated" gives the software renderer, and a thread count of 0
        // keeps the backend's own setting.
        auto backend = engine::SdlBackend::CreateOffscreen(
            540, 960, error,
            kind == "accelerated" ? engine::OffscreenRenderer::Accelerated : engine::OffscreenRenderer::Software);
        if (backend && threads > 0) backend->SetDrawThreads(threads);
        // A null backend must stop here: BusyScene would take it as a request to make its own
        // default one, and the chosen renderer would be lost.
        if (!backend) {
            std::fprintf(stderr, "render_frames: %s\n", error.c_str());
            return 1;
        }
        benchrender::BusyScene scene(c.sprites, c.lines, c.emitters, std::move(backend));
        for (int shot = 0; shot < 3; ++shot) {
            const auto file = dir / (std::string(c.name) + "-" + std::to_string(shot) + ".png");
            if (!scene.render->Screenshot(file, error)) {
                std::fprintf(stderr, "render_frames: %s\n", error.c_str());
                return 1;
            }
            for (int i = 0; i < 20; ++i) scene.engine.Step(1.0 / 60.0);
        }
    }
    return 0;
}

// Both images are brought to one 32-bit format, whatever the PNG holds, so Compare can read pixels
// as uint32_t. The caller owns the surface and must free it; null means that reading or converting
// failed.
SDL_Surface* LoadArgb(const char* file) {
    SDL_Surface* png = IMG_Load(file);
    if (!png) {
        std::fprintf(stderr, "render_frames: cannot read %s: %s\n", file, IMG_GetError());
        return nullptr;
    }
    SDL_Surface* s = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(png);
    return s;
}

// Differing pixels are a result, not a failure: the return is 0 once the images could be compared,
// and 2 if one cannot be loaded or the sizes differ.
int Compare(const char* a, const char* b, const char* diffFile) {
    SDL_Surface* sa = LoadArgb(a);
    SDL_Surface* sb = LoadArgb(b);
    if (!sa || !sb || sa->w != sb->w || sa->h != sb->h) {
        if (sa && sb) std::fprintf(stderr, "render_frames: sizes differ\n");
        SDL_FreeSurface(sa);
        SDL_FreeSurface(sb);
        return 2;
    }
    SDL_Surface* diff = diffFile ? SDL_CreateRGBSurfaceWithFormat(0, sa->w, sa->h, 32, SDL_PIXELFORMAT_ARGB8888)
                                 : nullptr;
    long differing = 0, over2 = 0, over16 = 0, over64 = 0;
    int worst = 0;
    for (int y = 0; y < sa->h; ++y) {
        // pitch is the row length in bytes and may exceed 4 * w, so the row is found through a
        // byte pointer before the cast.
        const auto* ra = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sa->pixels) + y * sa->pitch);
        const auto* rb = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(sb->pixels) + y * sb->pitch);
        for (int x = 0; x < sa->w; ++x) {
            // Becomes the largest difference among blue, green and red; alpha is left out.
            // 0xff102030 against 0xff102433 differs by 3, 4 and 0, so d is 4 and the pixel counts
            // in both differing and over2.
            int d = 0;
            for (int shift : {0, 8, 16})
                d = std::max(
                    d, std::abs(static_cast<int>((ra[x] >> shift) & 255) - static_cast<int>((rb[x] >> shift) & 255)));
            differing += d > 0;
            over2 += d > 2;
            over16 += d > 16;
            over64 += d > 64;
            worst = std::max(worst, d);
            if (diff) {
                // Grey where equal (a dim copy of A), red as strong as the difference.
                const uint32_t grey = (((ra[x] >> 8) & 255) / 4) & 255;
                // grey is at most 63 and red starts at 68 for d = 1, so even the smallest
                // difference stands out; from d = 48 on red stays at 255.
                const uint32_t red = d ? std::min(255, 64 + d * 4) : grey;
                reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(diff->pixels) +
                                            y * diff->pitch)[x] = 0xff000000u | (red << 16) | (grey << 8) | grey;
            }
        }
    }
    const double total = static_cast<double>(sa->w) * sa->h;
    std::printf("%s: %ld px differ (%.2f%%), >2: %ld, >16: %ld, >64: %ld, worst %d\n", b, differing,
                100.0 * differing / total, over2, over16, over64, worst);
    if (diff) IMG_SavePNG(diff, diffFile);
    SDL_FreeSurface(diff);
    SDL_FreeSurface(sa);
    SDL_FreeSurface(sb);
    return 0;
}

}  // namespace

// Too few arguments or an unknown mode end at the usage text and exit code 2. A THREADS that is
// not a number reads as 0 through atoi.
int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "dump" && argc >= 3)
        return Dump(argv[2], argc > 3 ? argv[3] : "software", argc > 4 ? std::atoi(argv[4]) : 0);
    if (mode == "compare" && argc >= 4) return Compare(argv[2], argv[3], argc > 4 ? argv[4] : nullptr);
    std::fprintf(stderr,
                 "usage: render_frames dump DIR [software|accelerated] [THREADS]\n"
                 "       render_frames compare A.png B.png [DIFF.png]\n");
    return 2;
}
