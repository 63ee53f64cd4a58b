// SDL's GL renderer drawing frames offscreen (on EGL) shows what the compositor shows, where the
// machine has a GL. Its own program: Mesa's driver keeps a few strings until the process ends,
// which the leak checker of a sanitizer build would count against us; memory errors are still
// caught.
#include <vector>

#include "tests/engine/render/RenderFixture.h"

using namespace testing_render;

extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

TEST(GlRenderer, DrawsTheSameSceneAsTheCompositorWhereThereIsOne) {
    std::string error;
    auto gl = engine::SdlBackend::CreateOffscreen(RenderFixture::kWidth, RenderFixture::kHeight, error,
                                                  engine::OffscreenRenderer::Accelerated);
    if (!gl) GTEST_SKIP() << "no GL offscreen here: " << error;
    EXPECT_EQ(gl->Drawing(), engine::FrameDrawing::Geometry);
    auto scene = [](RenderFixture& f) {
        f.MakeCamera();
        f.MakeSprite("split", {-4, 0, 0}, {6, 6});
        f.MakeSprite("blue", {5, 10, 0})->color = {1, 1, 1, 0.5f};
        f.Frames(2);
        return std::vector<Rgb>{f.Pixel(90 - 32, 160 + 12), f.Pixel(90 - 32, 160 - 12), f.Pixel(90 + 40, 160 + 80),
                                f.Pixel(10, 10)};
    };
    std::vector<Rgb> a, b;
    {
        RenderFixture soft;
        a = scene(soft);
    }
    {
        RenderFixture accelerated(std::move(gl));
        b = scene(accelerated);
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NEAR(a[i].r, b[i].r, 2) << i;
        EXPECT_NEAR(a[i].g, b[i].g, 2) << i;
        EXPECT_NEAR(a[i].b, b[i].b, 2) << i;
    }
}
