// What reaches the pixels: sprites where the camera says, hidden ones nowhere, draw order,
// tiled scrolling, lines, sprite caching and screenshots. Drawn offscreen.
#include <SDL_image.h>

#include "engine/log/Log.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/render/sdl/SvgRaster.h"
#include "tests/engine/render/RenderFixture.h"

using namespace testing_render;
using engine::Vec2;
using engine::Vec3;

// Pixel counts y upwards from the bottom, so 160 + 80 lies above the centre. Offsets 7 and 10 sit
// on either side of the square's edge, which is 8 px from its middle.
TEST(SpriteDrawing, RedSpriteAtAWorldPointIsRedAtThatPixel) {
    RenderFixture f;
    f.MakeCamera();
    f.MakeSprite("red", {5, 10, 0});
    f.Frames(1);
    // Half-height 20 over 320 px: 8 px a unit; (5, 10) is 40 px right of and 80 px above the centre.
    EXPECT_EQ(f.Pixel(90 + 40, 160 + 80), kRed);
    EXPECT_EQ(f.Pixel(90 + 40 + 7, 160 + 80 + 7), kRed);  // inside the 2-unit (16 px) square
    EXPECT_EQ(f.Pixel(90 + 40 + 10, 160 + 80), kBlack);   // just outside it
    // The centre must stay background, or a sprite drawn at the origin whatever its position would
    // go unnoticed.
    EXPECT_EQ(f.Pixel(90, 160), kBlack);
}

// Each row first shows the sprite and then hides it, so the black pixel at the end can only come
// from the one thing the row changed.
TEST(SpriteDrawing, HiddenRenderersDrawNothing) {
    struct Case {
        const char* name;
        void (*hide)(engine::SpriteRenderer&);
    };
    const Case cases[] = {
        {"renderer disabled", [](engine::SpriteRenderer& r) { r.SetEnabled(false); }},
        {"object inactive", [](engine::SpriteRenderer& r) { r.gameObject().SetActive(false); }},
        {"fully transparent", [](engine::SpriteRenderer& r) { r.color.a = 0; }},
        {"no sprite", [](engine::SpriteRenderer& r) { r.SetSprite(""); }},
        {"behind the camera",
         [](engine::SpriteRenderer& r) {
             r.gameObject().SetPosition({0, 0, -20});
         }},
        {"layer the camera does not draw", [](engine::SpriteRenderer& r) { r.gameObject().SetLayer("UI"); }},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        // The mask is narrowed for every row so that the last one can move the sprite to a layer
        // outside it. The first frame proves that the sprite's starting layer is inside.
        f.MakeCamera()->cullingMask = {"Default"};
        auto* r = f.MakeSprite("red", {0, 0, 0});
        f.Frames(1);
        // ASSERT ends the whole test here, because a sprite that was never drawn would pass the
        // black check below for the wrong reason.
        ASSERT_EQ(f.Pixel(90, 160), kRed) << c.name;
        c.hide(*r);
        f.Frames(1);
        EXPECT_EQ(f.Pixel(90, 160), kBlack) << c.name;
    }
}

// Both sprites cover the same pixel, so its colour tells which was painted last. Layer is compared
// first, order only within one layer, and depth only when both are equal.
TEST(SpriteDrawing, DrawOrderIsLayerThenOrderThenFartherFirst) {
    struct Side {
        const char* layer;
        int order;
        float z;
    };
    struct Case {
        Side red, blue;
        Rgb onTop;
    };
    // In the second row red has the higher order and the smaller z, yet blue wins by layer alone.
    // The fifth row is the fourth with the depths swapped, so creation order, which is the same in
    // both, cannot explain the result.
    const Case cases[] = {
        {{"plane", 0, 0}, {"ground", 0, 0}, kRed},    // layer wins ...
        {{"ground", 5, -5}, {"plane", 0, 5}, kBlue},  // ... over order and depth
        {{"plane", 2, 5}, {"plane", 1, -5}, kRed},    // then order wins over depth
        {{"plane", 0, 5}, {"plane", 0, -5}, kBlue},   // then the nearer (smaller z) is on top
        {{"plane", 0, -5}, {"plane", 0, 5}, kRed},   {{"popups", 0, 0}, {"hud", 9, 0}, kRed},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.MakeCamera();
        // Red is created before blue in every row. Keep rows that red wins as well as rows that
        // blue wins, or a renderer that simply painted in creation order could pass.
        for (auto [sprite, side] : {std::pair{"red", c.red}, std::pair{"blue", c.blue}}) {
            auto* r = f.MakeSprite(sprite, {0, 0, side.z});
            r->sortingLayer = side.layer;
            r->sortingOrder = side.order;
        }
        f.Frames(1);
        EXPECT_EQ(f.Pixel(90, 160), c.onTop) << c.red.layer << "/" << c.red.order << "/" << c.red.z << " vs "
                                             << c.blue.layer << "/" << c.blue.order << "/" << c.blue.z;
    }
}

TEST(SpriteDrawing, TintFlipAndRotationFollowTheFieldsEachFrame) {
    RenderFixture f;
    auto* camera = f.MakeCamera();
    // The sprite reaches 2 units up and down, so the points at y = 1 and y = -1 lie in the middle
    // of its halves, away from the blended seam and edge.
    auto* r = f.MakeSprite("split", {0, 0, 0}, {4, 4});  // red top half, blue bottom half
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 1, 0}), kRed);
    EXPECT_EQ(f.PixelAt(*camera, {0, -1, 0}), kBlue);
    r->flipY = true;
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 1, 0}), kBlue);
    // The flip is undone before turning: flipped and turned by 180 degrees together, the sprite
    // would have red on top again, just as if neither had worked.
    r->flipY = false;
    r->gameObject().SetEulerAngles({0, 0, 180});
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 1, 0}), kBlue);
    // The tint multiplies: a green tint on red and blue leaves black.
    r->color = {0, 1, 0, 1};
    f.Frames(1);
    // The sprite is still turned, so this point was blue: (0, 0, 1) times the tint (0, 1, 0) is
    // (0, 0, 0).
    EXPECT_EQ(f.PixelAt(*camera, {0, 1, 0}), kBlack);
}

TEST(SpriteDrawing, TiledSpriteScrollsWithTheMaterialOffset) {
    RenderFixture f;
    auto* camera = f.MakeCamera();
    auto* r = f.MakeSprite("split", {0, 0, 0}, {8, 8});
    r->tiled = true;
    r->tileSize = {8, 8};  // one tile: red above blue
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 2, 0}), kRed);
    EXPECT_EQ(f.PixelAt(*camera, {0, -2, 0}), kBlue);
    // Half a tile of offset moves the pattern by half its height: the halves trade places.
    r->GetMaterial().mainTextureOffset = {0, 0.5f};
    f.Frames(1);
    // The offset counts in tiles, not world units: 0.5 of a tile 8 units high shifts the pattern
    // by 4 units, exactly one colour band.
    EXPECT_EQ(f.PixelAt(*camera, {0, 2, 0}), kBlue);
    EXPECT_EQ(f.PixelAt(*camera, {0, -2, 0}), kRed);
    // Two tiles over the size repeat the pattern.
    r->GetMaterial().mainTextureOffset = {0, 0};
    // A tile is now 4 units high with bands of 2: red from 4 down to 2, blue to 0, red to -2 and
    // blue to -4. The points at 3, 1 and -1 are the middles of the first three bands.
    r->tileSize = {8, 4};
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 3, 0}), kRed);
    EXPECT_EQ(f.PixelAt(*camera, {0, 1, 0}), kBlue);
    EXPECT_EQ(f.PixelAt(*camera, {0, -1, 0}), kRed);
}

// DrawSize follows from the size field and the sprite's nominal size, so neither a camera nor a
// frame is needed. Two zeros give the nominal size; one zero is filled in from the 4 to 1 aspect,
// as 4 * 32 / 128 = 1 and 2 * 128 / 32 = 8.
TEST(SpriteDrawing, SizeKeepsTheSpriteAspectWhenOneSideIsZero) {
    RenderFixture f;
    auto* r = f.MakeSprite("fx/wide", {0, 0, 0}, {0, 0});
    EXPECT_EQ(r->DrawSize(), (Vec2{2, 0.5f}));  // 128 x 32 nominal pixels at 64 a unit
    r->size = {4, 0};
    EXPECT_EQ(r->DrawSize(), (Vec2{4, 1}));
    r->size = {0, 2};
    EXPECT_EQ(r->DrawSize(), (Vec2{8, 2}));
}

TEST(SpriteDrawing, OneSpriteOverAThousandFramesIsRasterisedOnce) {
    RenderFixture f;
    f.MakeCamera();
    auto* r = f.MakeSprite("red", {0, 0, 0});
    for (int i = 0; i < 1000; ++i) {
        // Small size changes stay within one size bucket.
        r->gameObject().SetLocalScale({1.0f + 0.05f * static_cast<float>(i % 2), 1, 1});
        f.Frames(1);
    }
    EXPECT_EQ(f.render->Sprites().Rasterisations(), 1u);
    // A much larger drawing is a new bucket, rasterised once more and then kept too.
    r->size = {10, 10};
    // Five frames rather than one: the first may rasterise the new size, and the other four must
    // find it in the cache.
    f.Frames(5);
    EXPECT_EQ(f.render->Sprites().Rasterisations(), 2u);
}

// A quarter octave is a factor of 2^(1/4), about 1.19, which is where the upper bound below comes
// from. The -0.5 and +1 leave room for whole pixels: a sprite drawn at 100 px may be rasterised at
// anything from 99.5 to 120.
TEST(SpriteDrawing, SizeBucketsGrowByQuarterOctaves) {
    using engine::SpriteCache;
    EXPECT_EQ(SpriteCache::Bucket(100), SpriteCache::Bucket(105));
    // Sizes whose ratio is more than one step, here 1.3, cannot share a bucket. Being close is no
    // promise of sharing, since two near sizes may lie on either side of a bucket edge.
    EXPECT_NE(SpriteCache::Bucket(100), SpriteCache::Bucket(130));
    for (float px : {5.0f, 17.0f, 64.0f, 100.0f, 1000.0f}) {
        const int size = SpriteCache::BucketPixels(SpriteCache::Bucket(px));
        EXPECT_GE(size, px - 0.5f);          // never rasterised smaller than drawn ...
        EXPECT_LE(size, px * 1.19f + 1.0f);  // ... nor much larger
    }
    // Past the cap every larger size gets the same kMaxPixels raster, so here the rule that a
    // raster is never smaller than the drawing no longer holds.
    EXPECT_EQ(SpriteCache::BucketPixels(SpriteCache::Bucket(1e7f)), SpriteCache::kMaxPixels);
}

TEST(SpriteDrawing, MissingSpriteIsLoggedOnceAndDrawsNothing) {
    RenderFixture f;
    f.MakeCamera();
    // The logger is shared by the whole process, so lines left by earlier tests would otherwise be
    // counted below.
    engine::Logger::Get().Clear();
    f.MakeSprite("no/such/sprite", {0, 0, 0});
    f.MakeSprite("../escape", {0, 0, 0});
    // Several frames are drawn because a renderer that looked the sprite up again each time would
    // log it three times, not once.
    f.Frames(3);
    EXPECT_EQ(f.Pixel(90, 160), kBlack);
    int missing = 0;
    for (const std::string& line : engine::Logger::Get().Lines())
        missing += line.find("no/such/sprite") != std::string::npos;
    EXPECT_EQ(missing, 1);
    EXPECT_TRUE(engine::Logger::Get().Contains("'../escape' is not a sprite id"));
}

TEST(SpriteDrawing, LineRendererDrawsAlongItsPoints) {
    RenderFixture f;
    auto* camera = f.MakeCamera();
    auto* line = engine::GameObject::Create("Beam")->AddComponent<engine::LineRenderer>();
    // The line stands at x = -5 and is 1 unit wide, so it covers x from -5.5 to -4.5, and the
    // point at x = -3 is clear of it.
    line->SetPositions({{-5, -10, 0}, {-5, 10, 0}});
    line->SetWidth(1, 1);
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 1});
    f.Frames(1);
    // The points lie half a unit inside the ends of a 20-unit line, 2.5% of the way along, where
    // the colour is close to the end colour but already blended. Hence the thresholds below
    // instead of exact colours.
    const Rgb low = f.PixelAt(*camera, {-5, -9.5f, 0}), high = f.PixelAt(*camera, {-5, 9.5f, 0});
    EXPECT_GT(low.r, 200);   // red at the start ...
    EXPECT_GT(high.b, 200);  // ... blue at the end
    EXPECT_EQ(f.PixelAt(*camera, {-3, 0, 0}), kBlack);
    // Local points follow the object.
    line->useWorldSpace = false;
    // With local points the line's x is 8 + -5 = 3. The check at x = -5 makes sure that nothing is
    // still drawn at the old place.
    line->gameObject().SetPosition({8, 0, 0});
    f.Frames(1);
    EXPECT_NE(f.PixelAt(*camera, {3, 0, 0}), kBlack);
    EXPECT_EQ(f.PixelAt(*camera, {-5, 0, 0}), kBlack);
}

TEST(SpriteDrawing, ScreenshotWritesTheLastFrameAsPng) {
    RenderFixture f;
    f.MakeCamera();
    // The process id keeps test processes running side by side from writing over each other's
    // file.
    const auto file = std::filesystem::temp_directory_path() / ("mokiri-shot-" + std::to_string(getpid()) + ".png");
    std::string error;
    EXPECT_FALSE(f.render->Screenshot(file, error));  // nothing drawn yet
    EXPECT_FALSE(error.empty());
    f.MakeSprite("red", {0, 0, 0});
    f.Frames(2);
    ASSERT_TRUE(f.render->Screenshot(file, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr);
    EXPECT_EQ(png->w, RenderFixture::kWidth);
    EXPECT_EQ(png->h, RenderFixture::kHeight);
    // RGBA32 means the bytes R, G, B, A in memory order on any machine, so the first three bytes
    // of a pixel can be read directly as its colour.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_RGBA32, 0);
    // Pitch is the length of a row in bytes and may be more than width * 4, so rows are stepped by
    // pitch and only the column by 4.
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + (RenderFixture::kHeight / 2) * rgba->pitch +
                         (RenderFixture::kWidth / 2) * 4;
    EXPECT_EQ((Rgb{centre[0], centre[1], centre[2]}), kRed);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
    EXPECT_FALSE(f.render->Screenshot("/no/such/dir/shot.png", error));
}

// Every pixel comes back as it went in, alpha included, from a picture whose rows are padded.
TEST(SpriteDrawing, PngWriterKeepsEveryPixel) {
    // Rows are 40 words apart but only 37 are picture. A writer that took the rows as packed would
    // slip by 3 pixels more on every row.
    constexpr int kW = 37, kH = 23, kPitchWords = 40;
    std::vector<uint32_t> pixels(kPitchWords * kH);
    // Each channel follows its own formula, so swapped channels, rows or columns show up. At x =
    // 1, y = 2 alpha is 9, red 11, green 26 and blue 2, which makes the word 0x090B1A02.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            pixels[static_cast<std::size_t>(y * kPitchWords + x)] = (static_cast<uint32_t>((x * 7 + y) % 256) << 24) |
                                                                    (static_cast<uint32_t>(x * 11 % 256) << 16) |
                                                                    (static_cast<uint32_t>(y * 13 % 256) << 8) |
                                                                    static_cast<uint32_t>((x * y) % 256);
    const auto file = std::filesystem::temp_directory_path() / ("mokiri-png-" + std::to_string(getpid()) + ".png");
    std::string error;
    ASSERT_TRUE(engine::WritePng(file, pixels.data(), kW, kH, kPitchWords * 4, error)) << error;
    SDL_Surface* png = IMG_Load(file.string().c_str());
    ASSERT_NE(png, nullptr) << IMG_GetError();
    // ARGB8888 is a 32-bit word with alpha in its top byte, the same layout as the words built
    // above, so whole pixels can be compared at once.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(png, SDL_PIXELFORMAT_ARGB8888, 0);
    ASSERT_EQ(argb->w, kW);
    ASSERT_EQ(argb->h, kH);
    // Mismatches are counted so that a broken writer gives one failure rather than up to 37 * 23 =
    // 851.
    int wrong = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            wrong += reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) +
                                                       y * argb->pitch)[x] !=
                     pixels[static_cast<std::size_t>(y * kPitchWords + x)];
    EXPECT_EQ(wrong, 0);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(png);
    std::filesystem::remove(file);
    EXPECT_FALSE(engine::WritePng("/no/such/dir/x.png", pixels.data(), kW, kH, kPitchWords * 4, error));
    EXPECT_FALSE(error.empty());
}

TEST(SpriteDrawing, CamerasDrawInDepthOrderIntoTheirViewports) {
    RenderFixture f;
    auto* world = f.MakeCamera("World");
    auto* gui = f.MakeCamera("GUI");
    // The two cameras look at places 100 units apart. A view is only 180 / 8 = 22.5 units wide at
    // full width, so neither camera sees the other's sprite.
    gui->gameObject().SetPosition({100, 0, -10});
    gui->viewport = {0.5f, 0, 0.5f, 1};  // right half only
    // The higher depth draws later, so this camera's green clear wipes whatever the world camera
    // painted in the right half, including the part of the red sprite from x = 90 to 98.
    gui->depth = 1;
    gui->backgroundColor = {0, 1, 0, 1};
    f.MakeSprite("red", {0, 0, 0});
    f.MakeSprite("blue", {100, 0, 0}, {1, 1});
    f.Frames(1);
    EXPECT_EQ(f.Pixel(10, 160), kBlack);   // the world camera's clear on the left
    EXPECT_EQ(f.Pixel(170, 300), kGreen);  // the GUI camera cleared its half afterwards
    EXPECT_EQ(f.PixelAt(*gui, {100, 0, 0}), kBlue);
    EXPECT_EQ(f.Pixel(88, 160), kRed);  // left of the split: still the world's sprite
    (void)world;
}

// A damaged sprite file is refused with a message before SDL2_image's parser, which reads past
// malformed attribute values, ever sees it; a sound one still rasterises.
TEST(SpriteDrawing, DamagedSvgFilesAreRefusedBeforeRasterising) {
    struct Case {
        const char* text;
        bool readable;
    };
    // The scale(0, ...) and matrix(1 2 2 4 ...) rows are well-formed but cannot be inverted: the
    // matrix has determinant 1 * 4 - 2 * 2 = 0. The translate and scale row guards the other side,
    // since a single argument and several transforms in a row are valid.
    const Case cases[] = {
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f00"/></svg>)svg",
         true},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><defs><linearGradient id="g">)svg"
         R"svg(<stop offset="0" stop-color="#="0" stop-color="#ff9aa0<)svg",
         false},
        {R"svg(<svg width="8" height="8"><rect width="8")svg", false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="#f00" )svg"
         R"svg(transform="scale(0,1.7778)"/></svg>)svg",
         false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><g transform="matrix(1 2 2 4 0 0)"/></svg>)svg",
         false},
        {R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><g transform="translate(1) scale(2)"/></svg>)svg",
         true},
        {R"svg(<png width="8" height="8"/>)svg", false},
    };
    const auto dir = std::filesystem::temp_directory_path() / "mokiri-svg-raster";
    std::filesystem::create_directories(dir);
    for (const Case& c : cases) {
        const auto file = dir / "sprite.svg";
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the rasteriser opens the file. Opening also truncates, so nothing of a longer earlier
        // row remains.
        std::ofstream(file) << c.text;
        std::string error;
        SDL_Surface* surface = engine::RasteriseSvg(file, 8, 8, error);
        EXPECT_EQ(surface != nullptr, c.readable) << c.text;
        // The surface belongs to the caller, so it is freed here for each row that rasterised.
        if (surface) SDL_FreeSurface(surface);
        if (!c.readable) {
            EXPECT_NE(error.find("not a readable SVG"), std::string::npos) << error;
        }
    }
    std::filesystem::remove_all(dir);
}
