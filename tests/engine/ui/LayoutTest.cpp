// Canvas scaling, rect layout, grids, scroll views and scrollbars, and when a layout is made again.
#include <functional>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "tests/engine/ui/UiFixture.h"

using namespace testing_ui;
using engine::Color;
using engine::RectTransform;
using engine::Vec2;

namespace {
// Takes the optional that ScreenCenter() returns, which is empty for a widget left out of the
// layout. ASSERT_TRUE then leaves this helper before the value is dereferenced, but the calling
// test goes on.
void ExpectNear(std::optional<Vec2> got, Vec2 want, const char* what = "") {
    ASSERT_TRUE(got) << what;
    EXPECT_NEAR(got->x, want.x, 1e-3) << what;
    EXPECT_NEAR(got->y, want.y, 1e-3) << what;
}
}  // namespace

TEST(Canvas, ScalesTheReferenceResolutionToTheScreen) {
    UiFixture f;
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    };
    // Each side gives a scale of screen over reference: 1080 x 960 gives 1 by width and 0.5 by
    // height. Match 0 takes the width and 1 the height, while 0.5 averages the logarithms, so the
    // result is sqrt(1 * 0.5) = 0.7071 and not 0.75.
    const Case cases[] = {
        {{540, 960}, 0, 0.5f},
        {{540, 960}, 1, 0.5f},  // the same shape: both agree
        {{1080, 960}, 0, 1.0f},
        {{1080, 960}, 1, 0.5f},            // wider: width or height decides
        {{1080, 960}, 0.5f, 0.70710678f},  // halfway, in log space
    };
    f.canvas->referenceResolution = {1080, 1920};
    for (const Case& c : cases) {
        // No frame is run: ScaleFactor() and Size() must follow the screen size and the match
        // value as soon as they are written.
        f.engine.input.SetScreenSize(c.screen);
        f.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(f.canvas->ScaleFactor(), c.scale, 1e-5) << c.screen.x << " " << c.match;
        // Size() is in canvas units, so size times scale gives back the screen: 540 pixels at
        // scale 0.5 are 1080 units.
        EXPECT_NEAR(f.canvas->Size().x * c.scale, c.screen.x, 1e-2);
    }
}

TEST(RectTransform, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    UiFixture f;
    struct Case {
        Vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Vec2 centre;  // screen pixels
        Vec2 size;
    };
    // The size is the parent's span between the anchors plus sizeDelta, and anchoredPosition
    // places the pivot. The bottom bar is 180 - 20 = 160 wide and 0 + 30 high; its lower edge is
    // at 5, so its centre is at y = 20. In the top-left case the pivot lands on (10, 310) and the
    // rectangle hangs right and down from it, centred on (30, 300).
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 20}, {90, 160}, {40, 20}},
        {{0, 1}, {0, 1}, {0, 1}, {10, -10}, {40, 20}, {30, 300}, {40, 20}},     // top-left corner
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {90, 160}, {180, 320}},  // stretched
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 5}, {-20, 30}, {90, 20}, {160, 30}},    // a bottom bar
        {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-5, 0}, {50, 50}, {150, 160}, {50, 50}},
    };
    for (const Case& c : cases) {
        auto* o = f.Widget("W", {0, 0}, {0, 0});
        auto* rt = o->GetComponent<RectTransform>();
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.anchored;
        rt->sizeDelta = c.sizeDelta;
        // ScreenCenter() has to answer for fields written just now, with no frame in between.
        ExpectNear(f.ui->ScreenCenter(*o), c.centre);
        EXPECT_EQ(rt->Size(), c.size);
        engine::Destroy(o);
        f.Frames(1);
    }
}

TEST(RectTransform, OffsetsAndCodeMovesAgreeWithTheAnchoredPosition) {
    UiFixture f;
    auto* panel = f.Widget("Panel", {30, 40}, {60, 80});
    auto* rt = panel->GetComponent<RectTransform>();
    // The panel still has the position and size it was made with, and stretched anchors would add
    // that size to the parent's. Setting both offsets to zero must cancel these leftovers, so that
    // the edges meet the parent's.
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->SetOffsetMin({0, 0});
    rt->SetOffsetMax({0, 0});  // fills its parent, as a panel does when it opens
    ExpectNear(f.ui->ScreenCenter(*panel), {90, 160});
    EXPECT_EQ(rt->Size(), (Vec2{180, 320}));
    // Moving the object by code moves the rectangle and stays moved.
    auto* button = f.Widget("Button", {0, 0}, {20, 20});
    // The result is not needed: the call makes a layout first, so the move by code below has to
    // win over a rectangle already placed.
    f.ui->ScreenCenter(*button);
    button->SetLocalPosition({25, -50, 0});
    ExpectNear(f.ui->ScreenCenter(*button), {115, 110});
    EXPECT_EQ(button->GetComponent<RectTransform>()->anchoredPosition, (Vec2{25, -50}));
    // Further frames must not put the button back where the earlier layout had it.
    f.Frames(2);
    ExpectNear(f.ui->ScreenCenter(*button), {115, 110});
    // Axis 1 is the vertical. The anchors already span 320, so a height of 100 is stored as a
    // sizeDelta of -220.
    rt->SetSizeWithCurrentAnchors(1, 100);
    EXPECT_EQ(rt->sizeDelta.y, 100 - 320);
}

TEST(GridLayoutGroup, PlacesActiveChildrenRowByRow) {
    UiFixture f;
    auto* list = f.Widget("Checkpoints", {0, 0}, {180, 320});
    auto* grid = list->AddComponent<engine::GridLayoutGroup>();
    grid->cellSize = {50, 30};
    grid->spacing = {5, 10};
    grid->columns = 3;
    grid->paddingLeft = 2;
    grid->paddingTop = 4;
    std::vector<engine::GameObject*> cells;
    // The grid must override this far-off position, so no cell can pass by staying where it was
    // made.
    for (int i = 0; i < 7; ++i) cells.push_back(f.Widget("Cell" + std::to_string(i), {999, 999}, {1, 1}, list));
    cells[1]->SetActive(false);  // skipped: the others close up
    // Child k of the visible ones sits at column k % 3, row k / 3 from the upper left corner.
    const int visible[] = {0, 2, 3, 4, 5, 6};
    for (int k = 0; k < 6; ++k) {
        // A step is cell plus spacing, 50 + 5 across and 30 + 10 down, and half a cell more leads
        // to the centre. For k = 4, column 1 and row 1: x = 2 + 55 + 25 = 82 and y = 320 - (4 + 40
        // + 15) = 261.
        const float x = 2 + (k % 3) * 55 + 25, y = 320 - (4 + (k / 3) * 40 + 15);
        ExpectNear(f.ui->ScreenCenter(*cells[static_cast<std::size_t>(visible[k])]), {x, y},
                   ("visible cell " + std::to_string(k)).c_str());
    }
    EXPECT_EQ(grid->ColumnsFor(180), 3);
    // With zero columns the grid works out how many fit in the width it is given.
    grid->columns = 0;
    EXPECT_EQ(grid->ColumnsFor(180), 3);  // (180 - 2 + 5) / 55
    // (20 - 2 + 5) / 55 rounds down to 0, but the grid keeps at least one column.
    EXPECT_EQ(grid->ColumnsFor(20), 1);
}

namespace {
// A 100-tall viewport at the centre holding a 400-tall list of 40-tall rows.
struct ScrollFixture : UiFixture {
    ScrollFixture() {
        auto* view = ImageWidget("ScrollView", {0, 0}, {120, 100}, Color::Black());
        scroll = view->gameObject().AddComponent<engine::ScrollRect>();
        content = Widget("Content", {0, 0}, {120, 400}, &view->gameObject());
        auto* rt = content->GetComponent<RectTransform>();
        // With anchors and pivot all on the top edge, position 0 puts the top of the list at the
        // top of the viewport, and scrolling towards the end moves the content up from there.
        rt->anchorMin = rt->anchorMax = {0.5f, 1};
        rt->pivot = {0.5f, 1};
        scroll->content = content;
        for (int i = 0; i < 10; ++i) {
            const bool even = i % 2 == 0;
            // Row i is centred 20 + 40 * i below the top of the list: row 0 covers 0 to 40 and row
            // 9 covers 360 to 400. Even rows are red and odd ones blue, so a pixel tells
            // neighbours apart.
            ImageWidget("Row" + std::to_string(i), {0, -20.0f - 40.0f * i}, {120, 40},
                        even ? Color{1, 0, 0, 1} : Color{0, 0, 1, 1}, content)
                ->gameObject()
                .GetComponent<RectTransform>()
                ->anchorMin = {0.5f, 1};
        }
        // Completes the row anchors begun above. Both must be the same point, or a share of the
        // list's height would go into the height of each row.
        for (std::size_t i = 0; i < content->ChildCount(); ++i)
            content->Child(i)->GetComponent<RectTransform>()->anchorMax = {0.5f, 1};
    }
    engine::ScrollRect* scroll;
    engine::GameObject* content;
};
}  // namespace

TEST(ScrollRect, NormalisedPositionIsClampedAndMovesTheContent) {
    ScrollFixture f;
    f.Frames(1);
    // Position 1 is the top of the list and 0 its end. The viewport covers y -50 to 50, so row 0
    // lies at 10 to 50 when scrolled to the top, and row 9 at -50 to -10 when scrolled to the end.
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1, 1e-4);  // top row at the top
    EXPECT_EQ(f.CanvasPixel({0, 30}), kRed);                       // row 0
    f.scroll->SetVerticalNormalizedPosition(0);
    f.Frames(1);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0, 1e-4);
    EXPECT_EQ(f.CanvasPixel({0, -30}), kBlue);      // row 9, the last, at the bottom
    f.scroll->SetVerticalNormalizedPosition(1000);  // as a list scrolled "to 1000"
    // The clamp shows at once, before another frame has run.
    EXPECT_FLOAT_EQ(f.scroll->VerticalNormalizedPosition(), 1);
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 30}), kRed);
    // Rows outside the viewport are clipped away.
    EXPECT_EQ(f.CanvasPixel({0, 70}), kBlack);
    // Scrolled to the top, the list reaches down to y = -350, so rows do lie at this point and
    // only the clipping keeps it black.
    EXPECT_EQ(f.CanvasPixel({0, -70}), kBlack);
}

TEST(ScrollRect, DraggingScrollsWithinRangeAndDoesNotClick) {
    ScrollFixture f;
    auto* row = f.content->Child(1)->AddComponent<engine::Button>();
    int clicks = 0;
    row->AddListener([&] { ++clicks; });
    f.Frames(1);
    // Row 1 covers y -30 to 10, so the press lands on the button. The pointer then goes up by 80
    // in two steps with a frame after each, which makes the press a drag and not a click.
    f.Press({0, -10});
    f.Frames(1);
    f.Move({0, 30});
    f.Frames(1);
    f.Move({0, 70});
    f.Frames(1);
    f.Release({0, 70});
    f.Frames(2);
    EXPECT_EQ(clicks, 0);
    // The list can move by its height less the viewport's, 400 - 100 = 300. The value is read two
    // frames after the release, so the list must also stay where it was let go.
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 1 - 80.0f / 300.0f, 1e-3);  // dragged up 80 of 300
    // A long drag stops at the end of the list.
    f.Press({0, 0});
    f.Frames(1);
    // Only 220 of the range are left, so this goes far past the end.
    f.Move({0, 600});
    f.Frames(1);
    f.Release({0, 600});
    f.Frames(2);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0, 1e-4);
    // A tap on a row is still a click.
    f.scroll->SetVerticalNormalizedPosition(1);
    f.Frames(1);
    // Back at the top, (0, 0) is on row 1 again, the one with the button.
    f.Tap({0, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(Scrollbar, ValueIsClampedAndDrivesTheLinkedList) {
    ScrollFixture f;
    auto* barObject = f.Widget("Scrollbar", {80, 0}, {10, 100});
    auto* bar = barObject->AddComponent<engine::Scrollbar>();
    f.scroll->verticalScrollbar = barObject;
    for (auto [written, read] : {std::pair{0.3f, 0.3f}, {1.05f, 1.0f}, {-0.2f, 0.0f}}) {
        bar->SetValue(written);
        EXPECT_FLOAT_EQ(bar->Value(), read);
    }
    bar->value = 7;  // raw writes read back clamped
    EXPECT_FLOAT_EQ(bar->Value(), 1);
    f.Frames(1);
    bar->SetValue(bar->Value() - 0.25f);  // the shop's "scroll down" button
    f.Frames(1);
    EXPECT_NEAR(f.scroll->VerticalNormalizedPosition(), 0.75f, 1e-3);
    // The link works both ways: a bar set by code moves the list, and a list moved by code writes
    // its position and its visible share back to the bar.
    f.scroll->SetVerticalNormalizedPosition(0.5f);
    f.Frames(1);
    EXPECT_NEAR(bar->Value(), 0.5f, 1e-3);
    EXPECT_NEAR(bar->size, 0.25f, 1e-3);  // 100 of 400 shown
}

TEST(RectTransform, ABranchThatShowsNothingAndTakesNoPressIsLeftOutOfTheLayout) {
    UiFixture f;
    auto* panel = f.Widget("Panel", {0, 0}, {180, 320});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    auto* button = f.Widget("Button", {30, 0}, {20, 20}, panel);
    struct Case {
        float alpha;
        bool blocks;
        bool laidOut;
    };
    // Alpha 0 alone does not drop a branch: an invisible panel that blocks raycasts still takes
    // presses and needs its rectangle. Only the first case neither shows nor blocks.
    for (const Case c : {Case{0, false, false}, Case{0, true, true}, Case{0.01f, false, true}, Case{1, true, true}}) {
        group->alpha = c.alpha;
        group->blocksRaycasts = c.blocks;
        EXPECT_EQ(f.ui->ScreenCenter(*button).has_value(), c.laidOut) << c.alpha << (c.blocks ? " blocking" : "");
    }
}

TEST(UiSystem, LaysACanvasOutAgainOnlyWhenSomethingItReadsChanged) {
    UiFixture f;
    auto* panel = f.Widget("Panel", {0, 0}, {180, 320});
    auto* group = panel->AddComponent<engine::CanvasGroup>();
    f.ImageWidget("Button", {30, 0}, {20, 20}, Color{1, 0, 0, 1}, panel)->gameObject().AddComponent<engine::Button>();
    engine::Image* other = f.ImageWidget("Other", {-40, 60}, {20, 20}, Color{0, 0, 1, 1});
    engine::GameObject* o = &other->gameObject();
    auto* rt = o->GetComponent<RectTransform>();
    engine::GameObject* later = &f.ImageWidget("Later", {0, -100}, {20, 20}, Color{0, 1, 0, 1})->gameObject();
    later->SetActive(false);
    engine::GameObject* bar = &f.ImageWidget("Bar", {60, 100}, {40, 4}, Color::White())->gameObject();
    const auto screen = [](Vec2 canvasPoint) { return UiFixture::Screen(canvasPoint); };
    struct Case {
        const char* change;
        std::function<void()> apply;
        Vec2 probe;  // screen pixels
        bool overAfter;
    };
    // The cases run in order on the same widgets, each starting from what the last one left, so
    // moving or removing one can upset the probes of those after it.
    const Case cases[] = {
        {"moved by code",
         [&] {
             o->SetLocalPosition({60, -60, 0});
         },
         screen({60, -60}), true},
        {"resized",
         [&] {
             // Centred at x = 60, a width of 20 ended at 70; a width of 60 ends at 90 and takes in
             // the probe at 85.
             rt->sizeDelta = {60, 60};
         },
         screen({85, -60}), true},
        {"anchored elsewhere",
         [&] {
             // The anchored position is still (60, -60) but now counts from the upper left corner,
             // (-90, 160), which gives (-30, 100).
             rt->anchorMin = rt->anchorMax = {0, 1};
         },
         screen({-30, 100}), true},
        {"scaled",
         [&] {
             // The 60 units shrink to 12, x -36 to -24, so the probe at -50 falls outside.
             o->SetLocalScale({0.2f, 0.2f, 1});
         },
         screen({-50, 100}), false},
        {"turned",
         [&] {
             // The 40 x 4 bar now stands upright, y 80 to 120, and takes in the probe at 115.
             bar->SetLocalEulerAngles({0, 0, 90});
         },
         screen({60, 115}), true},
        {"a child switched on", [&] { later->SetActive(true); }, screen({0, -100}), true},
        {"a child switched off", [&] { later->SetActive(false); }, screen({0, -100}), false},
        {"a widget added",
         [&] {
             // A later case finds this widget by its name to destroy it.
             f.ImageWidget("New", {-60, -120}, {20, 20}, Color::White());
         },
         screen({-60, -120}), true},
        {"a widget destroyed", [&] { engine::Destroy(engine::FindObject("New")); }, screen({-60, -120}), false},
        {"its graphic switched off",
         [&] { engine::FindObject("Button")->GetComponent<engine::Image>()->SetEnabled(false); }, screen({30, 0}),
         false},
        {"its graphic switched on",
         [&] { engine::FindObject("Button")->GetComponent<engine::Image>()->SetEnabled(true); }, screen({30, 0}), true},
        {"a panel closed", [&] { group->alpha = 0, group->blocksRaycasts = false; }, screen({30, 0}), false},
        {"a panel opened", [&] { group->alpha = 1, group->blocksRaycasts = true; }, screen({30, 0}), true},
        {"the screen resized",
         [&] {
             // Twice the pixels give scale 2, so the probe is the bar's point (60, 115) doubled
             // from the new centre. This case must stay last, because screen() goes on converting
             // with the old size.
             f.engine.input.SetScreenSize({360, 640});
         },
         Vec2{180 + 60 * 2, 320 + 115 * 2}, true},
    };
    f.Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        f.engine.input.Feed({engine::InputEvent::Kind::Move, c.probe});
        f.Frames(1);
        // The probe must start in the opposite state, or the check after the change would prove
        // nothing.
        ASSERT_EQ(engine::UiSystem::PointerOverWidget(), !c.overAfter) << "before the change";
        // Counted after the pointer has moved and had its frame, so the two idle frames that
        // follow must add nothing.
        const uint64_t before = f.ui->LayoutsMade();
        f.Frames(2);
        EXPECT_EQ(f.ui->LayoutsMade(), before) << "nothing changed: the last layout holds";
        c.apply();
        f.Frames(1);
        EXPECT_GT(f.ui->LayoutsMade(), before);
        EXPECT_EQ(engine::UiSystem::PointerOverWidget(), c.overAfter) << "the press is tested against the new layout";
    }
    // A grid arranges its children from state of its own: its canvas is laid out every frame.
    auto* list = f.Widget("List", {0, 0}, {180, 320});
    // The grid has no children here: its presence on the canvas is enough.
    list->AddComponent<engine::GridLayoutGroup>();
    f.Frames(1);
    const uint64_t before = f.ui->LayoutsMade();
    f.Frames(3);
    EXPECT_GE(f.ui->LayoutsMade(), before + 3);
}
