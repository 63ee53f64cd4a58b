// The software compositor: exact blending, turned sprites, one picture whatever the thread
// count, copies kept while a sheet scrolls, and a window's picture between its bars.
#include <SDL.h>

#include <atomic>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/sdl/DrawWorkers.h"
#include "tests/engine/render/RenderFixture.h"

using namespace testing_render;
using engine::Color;
using engine::Vec3;

namespace {
// Row by row from the bottom, 180 x 320 = 57,600 colours, so comparing two results compares two
// whole pictures.
std::vector<Rgb> AllPixels(RenderFixture& f) {
    std::vector<Rgb> out;
    for (int y = 0; y < RenderFixture::kHeight; ++y)
        for (int x = 0; x < RenderFixture::kWidth; ++x) out.push_back(f.Pixel(x, y));
    return out;
}
}  // namespace

TEST(Compositor, BlendingIsExactPerPixel) {
    struct Case {
        const char* name;
        const char* under;  // drawn first, opaque; nullptr: the black background
        Color tint;         // of a white sprite on top
        bool additive;
        Rgb expected;
    };
    // Channels are rounded to the nearest step: half of 255 is 127.5 and gives 128. A quarter red
    // over blue gives 63.75, so 64, and leaves 191.25, so 191, of the blue. Additive cases scale
    // the tint by its alpha but do not dim what is below, and they stop at 255.
    const Case cases[] = {
        {"opaque replaces", "red", {0, 0, 1, 1}, false, kBlue},
        {"half over black", nullptr, {1, 1, 1, 0.5f}, false, {128, 128, 128}},
        {"half over red", "red", {1, 1, 1, 0.5f}, false, {255, 128, 128}},
        {"quarter red over blue", "blue", {1, 0, 0, 0.25f}, false, {64, 0, 191}},
        {"tint multiplies", nullptr, {1, 0.5f, 0, 1}, false, {255, 128, 0}},
        {"additive mixes", "red", {0, 1, 0, 1}, true, {255, 255, 0}},
        {"additive saturates", "white", {1, 1, 1, 1}, true, {255, 255, 255}},
        {"additive half", nullptr, {1, 1, 1, 0.5f}, true, {128, 128, 128}},
    };
    for (const Case& c : cases) {
        RenderFixture f;
        f.MakeCamera();
        // The camera looks along +z from z = -10, so z = 1 puts this sprite behind the white one
        // at z = 0.
        if (c.under) f.MakeSprite(c.under, {0, 0, 1});
        auto* top = f.MakeSprite("white", {0, 0, 0});
        top->color = c.tint;
        if (c.additive) top->GetMaterial().blend = engine::BlendMode::Additive;
        f.Frames(1);
        // The middle of the 180 x 320 picture, where the world origin and both sprites' centres
        // show.
        EXPECT_EQ(f.Pixel(90, 160), c.expected) << c.name;
    }
}

TEST(Compositor, TurnedSpriteCoversItsDiamondOnly) {
    RenderFixture f;
    auto* camera = f.MakeCamera();
    // Turned by 45 degrees, the square reaches 1.414 along the axes, so 1.2 is inside. Its edges
    // lie where |x| + |y| = 1.414, so (0.9, 0.9), with a sum of 1.8, is outside.
    f.MakeSprite("red", {0, 0, 0})->gameObject().SetEulerAngles({0, 0, 45});  // 2 x 2, corners on the axes
    f.Frames(1);
    EXPECT_EQ(f.PixelAt(*camera, {0, 0, 0}), kRed);
    EXPECT_EQ(f.PixelAt(*camera, {0, 1.2f, 0}), kRed);       // towards a corner, still inside
    EXPECT_EQ(f.PixelAt(*camera, {0.9f, 0.9f, 0}), kBlack);  // inside the unturned square, outside the diamond
}

TEST(Compositor, HugeSpriteIsSampledWhereItShowsNotCopiedWhole) {
    RenderFixture f;
    f.MakeCamera();
    f.MakeSprite("split", {0, 0, 0}, {600, 600});  // 4,800 pixels a side
    f.Frames(1);
    EXPECT_EQ(f.Pixel(90, 170), kRed);  // just above the middle: the top half
    EXPECT_EQ(f.Pixel(90, 150), kBlue);
    // A scaled copy of the whole sprite would take 4,800 x 4,800 pixels for a 180 x 320 picture,
    // so none may be kept.
    EXPECT_EQ(f.backend->Raster().CachedCopies(), 0u);
}

TEST(Compositor, AnyThreadCountDrawsTheSamePicture) {
    // Fixed seeds here and for `rng` give the same scene in every run, so a mismatch can be
    // reproduced.
    engine::Random::Visual().Seed(3);
    RenderFixture f;
    f.MakeCamera();
    auto* side = f.MakeCamera("Side");
    // An inset from x = 108 to 162 and y = 32 to 128, so the same scene is also drawn at another
    // scale and clipped inside the picture.
    side->viewport = {0.6f, 0.1f, 0.3f, 0.3f};
    side->depth = 1;
    engine::Random rng(5);
    const char* sprites[] = {"red", "green", "blue", "white", "split", "fx/wide"};
    // The different divisors mix the features: sprite 0 is turned, additive and flipped, while
    // sprite 35 is turned and additive but not flipped.
    for (int i = 0; i < 60; ++i) {
        auto* r = f.MakeSprite(sprites[i % 6],
                               {rng.Range(-11.0f, 11.0f), rng.Range(-20.0f, 20.0f), rng.Range(-3.0f, 3.0f)},
                               {rng.Range(0.3f, 4.0f), rng.Range(0.3f, 4.0f)});
        r->color = {rng.Range(0.2f, 1.0f), rng.Range(0.2f, 1.0f), rng.Range(0.2f, 1.0f), rng.Range(0.3f, 1.0f)};
        if (i % 7 == 0) r->gameObject().SetEulerAngles({0, 0, rng.Range(0.0f, 360.0f)});
        if (i % 5 == 0) r->GetMaterial().blend = engine::BlendMode::Additive;
        r->flipX = i % 3 == 0;
    }
    auto* sheet = f.MakeSprite("split", {0, 0, 4}, {22, 40});
    sheet->tiled = true;
    sheet->tileSize = {3, 3};
    sheet->GetMaterial().mainTextureOffset = {0.3f, 0.7f};
    auto* line = engine::GameObject::Create("Beam")->AddComponent<engine::LineRenderer>();
    line->SetPositions({{-8, -15, 0}, {3, 0, 0}, {-2, 14, 0}});
    line->SetWidth(1.5f, 0.2f);
    line->SetColors({1, 0, 0, 1}, {0, 0, 1, 0.5f});
    auto* sparks = engine::GameObject::Create("Sparks")->AddComponent<engine::ParticleSystem>();
    sparks->emissionRate = 200;
    sparks->startSpeed = 6;
    sparks->additive = true;
    // A third of a second at 200 particles a second puts some 67 sparks in the last frame.
    f.Frames(20);

    f.backend->SetDrawThreads(1);
    // The stored frame is submitted again instead of stepping the engine, so nothing moves and the
    // thread count is the only difference between the pictures.
    f.backend->Submit(f.render->LastFrame());
    const std::vector<Rgb> one = AllPixels(f);
    for (int threads : {2, 5}) {
        f.backend->SetDrawThreads(threads);
        f.backend->Submit(f.render->LastFrame());
        EXPECT_TRUE(AllPixels(f) == one) << threads << " threads";
    }
    // Without this, pictures that were all black would pass the comparison too.
    EXPECT_NE(f.Pixel(90, 160), kBlack);  // the scene drew something
}

TEST(Compositor, ScrollingSheetKeepsItsResampledCopy) {
    RenderFixture f;
    f.MakeCamera();
    auto* sheet = f.MakeSprite("split", {0, 0, 0}, {20, 36});
    sheet->tiled = true;
    sheet->tileSize = {5, 5};
    // The copy is made during these frames, before the count is taken as the baseline.
    f.Frames(2);
    const uint64_t first = f.backend->Raster().Resamplings();
    EXPECT_GE(first, 1u);
    // Every tile, whole or cut, comes out of one copy of the image at the tiles' scale.
    for (int i = 0; i < 120; ++i) {
        // The offset climbs in small steps to 1.547, so tiles are cut at many places and the
        // offset passes 1 along the way.
        sheet->GetMaterial().mainTextureOffset = {0, 0.013f * static_cast<float>(i)};
        f.Frames(1);
    }
    EXPECT_EQ(f.backend->Raster().Resamplings(), first);
    // Copies go with their texture.
    f.render.reset();
    EXPECT_EQ(f.backend->Raster().CachedCopies(), 0u);
}

TEST(Compositor, WindowShowsThePlayfieldBetweenBlackBars) {
    // SDL's dummy driver needs no display. The hint is read when video starts, so it can be reset
    // straight after and does not affect later tests.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    // 40 pixels wider than the picture: with the playfield at x = 20, that leaves a 20-pixel bar
    // on either side.
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, RenderFixture::kWidth + 40, RenderFixture::kHeight, 0);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    std::string why;
    EXPECT_EQ(engine::SdlBackend::SuggestedDrawing(renderer, why), engine::FrameDrawing::Software) << why;
    {
        auto backend = std::make_unique<engine::SdlBackend>(renderer, engine::FrameDrawing::Software);
        backend->SetPlayfield({20, 0, RenderFixture::kWidth, RenderFixture::kHeight});
        // The fixture takes over the backend. The enclosing block ends both before the renderer
        // they draw with is destroyed.
        RenderFixture f(std::move(backend));
        f.MakeCamera();
        f.MakeSprite("red", {0, 0, 0});
        f.Frames(1);
        EXPECT_EQ(f.Pixel(90, 160), kRed);  // the picture as drawn
        // Reads one pixel back from the renderer in SDL's coordinates, with the origin at the top
        // left and x counted from the window's edge, so the playfield's 20 has to be added.
        auto shown = [&](int x, int y) {
            uint32_t p = 0;
            SDL_Rect one{x, y, 1, 1};
            EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_ARGB8888, &p, 4), 0) << SDL_GetError();
            return Rgb{static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
        };
        EXPECT_EQ(shown(20 + 90, 160), kRed);  // the picture as shown, in the playfield
        // 30 pixels left of the centre, while the sprite reaches only 8: this is the camera's
        // black background inside the playfield, not a bar.
        EXPECT_EQ(shown(20 + 60, 160), kBlack);
        EXPECT_EQ(shown(5, 160), kBlack);  // a bar
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // SDL_WasInit(0) reports all subsystems in use, so SDL is shut down only when nothing else
    // still needs it.
    if (SDL_WasInit(0) == 0) SDL_Quit();
}

TEST(DrawWorkers, EveryJobRunsOnceEveryRound) {
    for (int threads : {1, 4}) {
        engine::DrawWorkers workers(threads);
        EXPECT_EQ(workers.Threads(), threads);
        // 37 jobs do not divide evenly among 4 threads. The counters are atomic because jobs may
        // run on different threads.
        std::vector<std::atomic<int>> runs(37);
        for (int round = 0; round < 200; ++round) {
            if (round % 2) workers.Prepare();  // threads awake ahead of the work, or not
            workers.Run(static_cast<int>(runs.size()), [&](int i) { runs[static_cast<std::size_t>(i)].fetch_add(1); });
            workers.Run(0, [&](int) { ADD_FAILURE() << "a job of an empty round"; });
        }
        // One run per round makes 200: a lost job would show as fewer, one handed out twice as
        // more. Reading here relies on Run returning only after its jobs are done.
        for (const auto& r : runs) EXPECT_EQ(r.load(), 200) << threads << " threads";
        workers.Prepare();  // and work that never comes: the threads still end with the pool
    }
}
