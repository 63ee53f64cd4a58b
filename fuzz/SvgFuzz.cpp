// SVG sprites: any file in sprites/ gets a nominal size or a fallback, the sizes it is
// rasterised at stay within the cache's caps whatever shape it declares, and rasterising it
// (as the SDL backend does, through the same function) never crashes.
#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/SpriteCatalog.h"
#include "engine/render/sdl/SvgRaster.h"
#include "fuzz/FuzzSupport.h"

namespace {

// Larger requests are checked against the caps but not rasterised: a 4096-pixel square per input
// would slow the search to a crawl.
constexpr int kLargestRasterised = 256 * 256;

class CheckingBackend final : public engine::RenderBackend {
public:
    bool Draws() const override { return true; }
    engine::TextureId CreateSpriteTexture(const std::filesystem::path& svg, int width, int height,
                                          std::string& error) override {
        constexpr int kMax = engine::SpriteCache::kMaxPixels;
        if (width < 1 || height < 1 || width > kMax || height > kMax)
            fuzz::Broken("a sprite rasterised at " + std::to_string(width) + "x" + std::to_string(height));
        if (width * height > kLargestRasterised) return 1;
        SDL_Surface* surface = engine::RasteriseSvg(svg, width, height, error);
        if (!surface) return 0;
        SDL_FreeSurface(surface);
        return 1;
    }
    engine::TextureId DotTexture() override { return 0; }
    engine::TextureId TextTexture(const engine::TextBlock&, int& width, int& height) override {
        width = height = 0;
        return 0;
    }
    void ReleaseTexture(engine::TextureId) override {}
    void Submit(const engine::RenderFrame&) override {}
    bool Screenshot(const std::filesystem::path&, std::string&) override { return false; }
};

}  // namespace

// SDL_image loses 32 bytes on an SVG it refuses for declaring no size (viewBox "0 0 0 0"). Not
// ours to mend, and bounded in the game, which asks once per sprite and remembers the failure;
// without this every such input would stop the search.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so"; }

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& root = fuzz::OverlayContent({"sprites"});
    fuzz::WriteFile(root / "sprites" / "Fuzz.svg", fuzz::Text(data, size));
    engine::SpriteCatalog catalog(root);
    CheckingBackend backend;
    engine::SpriteCache cache(catalog, backend);
    const engine::SpriteInfo* info = catalog.Find("Fuzz");
    if (!info) fuzz::Broken("a sprite file that exists is not found");
    const engine::Vec2 n = info->nominalPixels;
    if (!(n.x > 0 && n.y > 0 && std::isfinite(n.x) && std::isfinite(n.y)))
        fuzz::Broken("a sprite of nominal size " + std::to_string(n.x) + "x" + std::to_string(n.y));
    for (const auto& [w, h] : {std::pair{24.0f, 24.0f}, {200.0f, 3.0f}, {3.0f, 200.0f}, {9000.0f, 9000.0f}})
        cache.Texture("Fuzz", w, h);
    return 0;
}
