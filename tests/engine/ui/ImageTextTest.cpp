// Images and texts on screen: fill amounts, text pixels and the text cache.
#include "engine/log/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace testing_ui;
using engine::Color;
using engine::FillMethod;
using engine::Vec2;

// The setter clamps before it stores, but content and animation write the field directly, so
// FillAmount() has to clamp again on reading. A raw 7 reads as 1 and a raw -0.5 as 0; code that
// needs the range must go through the getter.
TEST(Image, FillAmountIsKeptInZeroToOne) {
    UiFixture f;
    auto* img = f.ImageWidget("Bar", {0, 0}, {100, 20}, Color::White());
    struct Case {
        float written;
        bool raw;  // written straight into the field (content, animation) instead of the setter
        float read;
    };
    const Case cases[] = {{0.25f, false, 0.25f}, {1.5f, false, 1}, {-3, false, 0},
                          {7, true, 1},          {-0.5f, true, 0}, {0.5f, true, 0.5f}};
    for (const Case& c : cases) {
        if (c.raw)
            img->fillAmount = c.written;
        else
            img->SetFillAmount(c.written);
        EXPECT_FLOAT_EQ(img->FillAmount(), c.read) << c.written << (c.raw ? " raw" : "");
        // After a raw write the field itself is not checked: only the getter promises a value in
        // range.
        if (!c.raw) {
            EXPECT_FLOAT_EQ(img->fillAmount, c.read);
        }
    }
}

TEST(Image, FillShowsTheRightPart) {
    struct Case {
        FillMethod method;
        float amount;
        std::vector<std::pair<Vec2, bool>> shown;  // canvas points of a 100 x 100 image at the centre
    };
    // The image covers -50 to 50 on both axes. Horizontal fill starts at the left, so 0.5 shows x
    // below 0. Vertical fill starts at the bottom, so 0.25 ends at y = -25: the point at -30 is
    // shown, the one at -20 is not. Radial fill starts at the top and runs clockwise: 0.25 is the
    // upper right quarter, and 0.75 leaves out only the upper left.
    const Case cases[] = {
        {FillMethod::Horizontal, 0.5f, {{{-40, 0}, true}, {{-5, 0}, true}, {{5, 0}, false}, {{40, 0}, false}}},
        {FillMethod::Vertical, 0.25f, {{{0, -40}, true}, {{0, -30}, true}, {{0, -20}, false}, {{0, 40}, false}}},
        {FillMethod::Radial360,
         0.25f,
         {{{20, 30}, true}, {{30, 20}, true}, {{-20, 30}, false}, {{20, -30}, false}, {{-30, -20}, false}}},
        {FillMethod::Radial360, 0.75f, {{{20, 30}, true}, {{20, -30}, true}, {{-30, -20}, true}, {{-30, 20}, false}}},
        {FillMethod::Horizontal, 0, {{{-40, 0}, false}}},
        {FillMethod::None, 0, {{{-40, 0}, true}, {{40, 0}, true}}},  // not a filled image: all of it
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps an earlier image from showing where this one must
        // leave black.
        UiFixture f;
        auto* img = f.ImageWidget("Fill", {0, 0}, {100, 100}, {1, 0, 0, 1});
        img->fillMethod = c.method;
        img->SetFillAmount(c.amount);
        f.Frames(1);
        for (auto [p, shown] : c.shown)
            EXPECT_EQ(f.CanvasPixel(p), shown ? kRed : kBlack)
                << static_cast<int>(c.method) << " " << c.amount << " at " << p.x << "," << p.y;
    }
}

TEST(Image, SpriteAndCanvasGroupAlpha) {
    UiFixture f;
    auto* group = f.Widget("Panel", {0, 0}, {180, 320});
    auto* img = f.ImageWidget("Icon", {0, 0}, {40, 40}, Color::White(), group);
    img->SetSprite("blue");
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 0}), kBlue);
    auto* g = group->AddComponent<engine::CanvasGroup>();
    g->alpha = 0.5f;
    f.Frames(1);
    // The group's alpha reaches its child: half of 255 blue over black is about 128, and the
    // tolerance of 3 takes up rounding.
    const Rgb half = f.CanvasPixel({0, 0});
    EXPECT_NEAR(half.b, 128, 3);
    g->alpha = 0;
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 0}), kBlack);
}

namespace {
// Counts over a half-open range, x1 and y1 excluded, with y going up from the bottom of the
// screen. The threshold on the sum of the channels passes over nearly black pixels.
int LitPixels(UiFixture& f, int x0, int y0, int x1, int y1) {
    int lit = 0;
    for (int y = y0; y < y1; y += 1)
        for (int x = x0; x < x1; x += 1) {
            const Rgb c = f.Pixel(x, y);
            lit += (c.r + c.g + c.b) > 60;
        }
    return lit;
}
}  // namespace

TEST(Text, RendersPixelsInsideItsRectangle) {
    UiFixture f;
    auto* label = f.Widget("Score", {0, 100}, {160, 40})->AddComponent<engine::Text>();
    label->fontSize = 24;
    label->SetText("SCORE 120");
    f.Frames(1);
    // The centre (0, 100) is screen pixel (90, 260), so the 160 x 40 rectangle covers x 10 to 170
    // and y 240 to 280.
    const int inside = LitPixels(f, 10, 240, 170, 280);
    EXPECT_GT(inside, 150);
    EXPECT_EQ(LitPixels(f, 0, 0, 180, 200), 0);  // nothing outside its place
    // A colour span shows in its colour.
    label->SetText("<color=#ff0000>RED</color>");
    // Without an outline, the pixels counted below are those of the letters themselves.
    label->outline = 0;
    f.Frames(1);
    int red = 0;
    for (int y = 240; y < 280; ++y)
        for (int x = 10; x < 170; ++x) {
            const Rgb c = f.Pixel(x, y);
            red += c.r > 150 && c.g < 80 && c.b < 80;
        }
    EXPECT_GT(red, 50);
}

TEST(Text, IsRenderedAgainOnlyWhenItChanges) {
    UiFixture f;
    auto* label = f.Widget("Label", {0, 0}, {160, 60})->AddComponent<engine::Text>();
    label->SetText("Hello");
    label->fontSize = 20;
    f.Frames(30);
    // Text and font size were both set before the first frame, so together they cost one render,
    // and the later frames reuse it.
    EXPECT_EQ(f.backend->TextRenders(), 1u);
    label->color.a = 0.5f;  // alpha goes on the vertices, not into the texture
    f.Frames(5);
    EXPECT_EQ(f.backend->TextRenders(), 1u);
    label->SetText("Hello!");
    f.Frames(5);
    // One render for the new text, and none for the frames after it.
    EXPECT_EQ(f.backend->TextRenders(), 2u);
    label->fontSize = 30;
    f.Frames(5);
    EXPECT_EQ(f.backend->TextRenders(), 3u);
}

TEST(Text, WrapsLongTextIntoItsWidth) {
    UiFixture f;
    auto* label = f.Widget("Dialogue", {0, 0}, {100, 200})->AddComponent<engine::Text>();
    label->fontSize = 16;
    // Aligned to the upper left, the first line starts at the top edge, y = 260. The strip sampled
    // at the end, y 210 to 240, begins 20 pixels beneath that edge.
    label->alignment = engine::TextAnchor::UpperLeft;
    label->SetText("the goblin boss is coming for you now");
    f.Frames(1);
    // Wrapped: no letter right of the rectangle (x > 140), several lines down from its top.
    EXPECT_EQ(LitPixels(f, 141, 60, 180, 260), 0);
    EXPECT_GT(LitPixels(f, 40, 210, 140, 240), 0);  // a line well below the first
}

TEST(Text, MissingFontIsAClearMessageNotACrash) {
    UiFixture f;
    // The log is shared by the whole process, so it is emptied first; otherwise Contains() could
    // find a message from an earlier test.
    engine::Logger::Get().Clear();
    f.backend->Text().SetFontFolder("/no/fonts/here");
    auto* label = f.Widget("Label", {0, 0}, {160, 60})->AddComponent<engine::Text>();
    label->SetText("Hello");
    // Several frames, so the label is gone through again after its font has failed once.
    f.Frames(3);
    EXPECT_TRUE(engine::Logger::Get().Contains("cannot open font /no/fonts/here/DejaVuSans-Bold.ttf"));
    EXPECT_EQ(LitPixels(f, 0, 0, 180, 320), 0);
}
