// Cost of drawing a busy frame at the phone's 540 x 960: 2,000 moving sprites over a few art
// files, 200 lines and 1,000 live particles. Split into building the frame (sorting, geometry)
// and the whole frame as the engine runs it, offscreen through the engine's compositor, through
// SDL's GL renderer (offscreen on EGL), and in a window (needs a display: run under Xvfb).
// Every whole-frame loop reads a pixel back, so a renderer that draws behind our back (GL)
// is waited for.
#include <benchmark/benchmark.h>

#include "bench/render/BusyScene.h"

namespace {

using benchrender::BusyScene;

void Counters(benchmark::State& state, BusyScene& scene) {
    int particles = 0;
    for (auto* p : engine::ParticleSystem::AllEmitters()) particles += p->ParticleCount();
    state.counters["particles"] = particles;
    state.counters["rasterisations"] = static_cast<double>(scene.render->Sprites().Rasterisations());
}

void BM_BuildFrame(benchmark::State& state) {
    BusyScene scene;
    engine::RenderFrame frame;
    for (auto _ : state) {
        scene.render->BuildFrame(frame);
        benchmark::DoNotOptimize(frame.vertices.data());
    }
    state.counters["vertices"] = static_cast<double>(frame.vertices.size());
    state.counters["commands"] = static_cast<double>(frame.commands.size());
}
BENCHMARK(BM_BuildFrame)->Unit(benchmark::kMillisecond);

// Drawing one built frame, nothing else. Argument: compositor threads (0: the machine's choice).
void BM_DrawFrame(benchmark::State& state) {
    BusyScene scene;
    if (state.range(0) > 0) scene.backend->SetDrawThreads(static_cast<int>(state.range(0)));
    engine::RenderFrame frame;
    scene.render->BuildFrame(frame);
    for (auto _ : state) scene.backend->Submit(frame);
    state.counters["threads"] = scene.backend->Raster().Threads();
}
BENCHMARK(BM_DrawFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

// Arguments: sprites, lines, emitters of 100 particles, compositor threads (0: the machine's
// choice). The first is the target case; the next shows it on one thread, the others what each
// kind costs alone.
void BM_WholeFrameOffscreen(benchmark::State& state) {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960, error);
    if (!backend) return state.SkipWithError(error.c_str());
    if (state.range(3) > 0) backend->SetDrawThreads(static_cast<int>(state.range(3)));
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)), std::move(backend));
    SDL_Color pixel{};
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60.0);
        scene.backend->ReadPixel(0, 0, pixel);
    }
    Counters(state, scene);
    state.counters["threads"] = scene.backend->Raster().Threads();
}
BENCHMARK(BM_WholeFrameOffscreen)
    ->Args({2000, 200, 10, 0})
    ->Args({2000, 200, 10, 1})
    ->Args({2000, 0, 0, 0})
    ->Args({0, 200, 0, 0})
    ->Args({0, 200, 0, 1})
    ->Args({0, 0, 10, 0})
    ->Args({0, 0, 0, 0})
    ->Unit(benchmark::kMillisecond);

// SDL's GL renderer drawing the triangles, offscreen (Mesa's llvmpipe when there is no GPU).
void BM_WholeFrameAccelerated(benchmark::State& state) {
    std::string error;
    auto backend = engine::SdlBackend::CreateOffscreen(540, 960, error, engine::OffscreenRenderer::Accelerated);
    if (!backend) return state.SkipWithError(error.c_str());
    BusyScene scene(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                    static_cast<int>(state.range(2)), std::move(backend));
    SDL_Color pixel{};
    for (auto _ : state) {
        scene.engine.Step(1.0 / 60.0);
        scene.backend->ReadPixel(0, 0, pixel);
    }
    Counters(state, scene);
}
BENCHMARK(BM_WholeFrameAccelerated)->Args({2000, 200, 10})->Args({2000, 0, 0})->Unit(benchmark::kMillisecond);

// A window's frame, presented. Argument: 0 the accelerated renderer draws the triangles
// (Geometry), 1 the compositor draws and the accelerated renderer shows the picture (Software),
// 2 the same shown by SDL's software renderer.
void BM_WholeFrameWindow(benchmark::State& state) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError("no display (run under xvfb-run)");
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(
                                          window, -1,
                                          state.range(0) == 2 ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED)
                                    : nullptr;
    if (!renderer) {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return state.SkipWithError("no renderer for a window");
    }
    std::string why;
    engine::SdlBackend::SuggestedDrawing(renderer, why);
    state.SetLabel(why);
    {
        const auto drawing = state.range(0) ? engine::FrameDrawing::Software : engine::FrameDrawing::Geometry;
        BusyScene scene(2000, 200, 10, std::make_unique<engine::SdlBackend>(renderer, drawing));
        SDL_Color pixel{};
        for (auto _ : state) {
            scene.engine.Step(1.0 / 60.0);
            scene.backend->ReadPixel(0, 0, pixel);
            SDL_RenderPresent(renderer);
        }
        Counters(state, scene);
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_WholeFrameWindow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
