// The window frontend: the letterbox, the pointer mapped through it, the back key, suspend and
// resume, quit, and drawing offscreen. Windows are made with SDL's dummy video driver, so no
// display is needed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/frontend/RenderStack.h"
#include "app/frontend/SdlFrontend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "tests/app/RunProcess.h"

using app::SdlFrontend;
using Kind = engine::ScriptEvent::Kind;

// Each case gives a window size and the playfield expected in it: the largest 9:16 rectangle that
// fits, centred, with sizes and offsets rounded down.
TEST(SdlFrontend, LetterboxKeepsNineBySixteenCentred) {
    struct Case {
        int w, h;
        SDL_Rect field;
    };
    // For 800x700 the height is the limit: 700 * 9 / 16 = 393.75 gives a width of 393, and (800 -
    // 393) / 2 = 203.5 gives a left bar of 203. For 540x2000 the width is the limit: the height is
    // 960 and the bars are (2000 - 960) / 2 = 520. A window of no size gives an empty field.
    const Case cases[] = {
        {540, 960, {0, 0, 540, 960}},      {800, 700, {203, 0, 393, 700}},  // wide: bars left and right
        {540, 2000, {0, 520, 540, 960}},                                    // tall: bars above and below
        {1080, 1080, {236, 0, 607, 1080}}, {0, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = SdlFrontend::Letterbox(c.w, c.h);
        EXPECT_TRUE(r.x == c.field.x && r.y == c.field.y && r.w == c.field.w && r.h == c.field.h)
            << c.w << "x" << c.h << " -> " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
    // Whole multiples of 540x960 with the integer scale, the plain letterbox when none fits.
    const Case integer[] = {
        {1200, 2000, {60, 40, 1080, 1920}}, {1000, 1000, {230, 20, 540, 960}}, {500, 900, {0, 6, 500, 888}}};
    // 1200x2000 has room for 540x960 twice, which leaves offsets of (1200 - 1080) / 2 = 60 and
    // (2000 - 1920) / 2 = 40. 500x900 cannot hold it even once, so the width decides: 500 * 16 / 9
    // gives 888 and an offset of 6.
    for (const Case& c : integer) {
        const SDL_Rect r = SdlFrontend::Letterbox(c.w, c.h, true);
        EXPECT_TRUE(r.x == c.field.x && r.y == c.field.y && r.w == c.field.w && r.h == c.field.h)
            << c.w << "x" << c.h << " -> " << r.x << "," << r.y << " " << r.w << "x" << r.h;
    }
}

TEST(SdlFrontend, WindowSizeFlag) {
    EXPECT_EQ(app::ParseWindowSize("540x960"), (std::make_pair(540, 960)));
    EXPECT_EQ(app::ParseWindowSize("1080X1920"), (std::make_pair(1080, 1920)));
    // Besides malformed text, sizes that are well formed but out of range, 10x10 and 99999x960,
    // must be refused.
    for (const char* bad : {"540", "540x", "x960", "540x960x2", "10x10", "99999x960", "abc", "540 960"})
        EXPECT_FALSE(app::ParseWindowSize(bad)) << bad;
}

namespace {
// A window wider than 9:16, so that the playfield and the window differ: the field is 393x700 and
// starts at x = 203. The pointer tests build their coordinates from these numbers.
app::SdlFrontendOptions GivenSize() {
    app::SdlFrontendOptions o;
    o.width = 800;
    o.height = 700;
    o.sizeGiven = true;
    return o;
}

// Owns one frontend and feeds it made-up SDL events. Push only queues an event; the frontend acts
// on it at the next Poll, which returns the script events that came of it. A constructor cannot
// use ASSERT, so each test checks `frontend` itself before going on.
struct WindowFixture {
    explicit WindowFixture(const app::SdlFrontendOptions& o = GivenSize()) {
        // SDL's dummy video driver: real windows and events, no display, and no GL driver loaded
        // (the offscreen driver's would leave one-time allocations that read as leaks).
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        std::string error;
        frontend = SdlFrontend::Create(o, error);
        EXPECT_TRUE(frontend) << error;
    }
    std::vector<engine::ScriptEvent> Poll() {
        std::vector<engine::ScriptEvent> out;
        // 7 is an arbitrary frame number that the returned events must carry; the pointer test
        // checks for it.
        frontend->Poll(7, out);
        return out;
    }
    // SDL copies the event into its queue, so the address of this local parameter need not outlive
    // the call.
    static void Push(SDL_Event e) { SDL_PushEvent(&e); }
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        // The motion and button parts share storage in the SDL_Event union, so only the part that
        // belongs to the type is filled in.
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
    // This is only the notice of a change. The window itself stays as it is unless a test also
    // calls SDL to resize or move it.
    static SDL_Event Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = event;
        return e;
    }
    static SDL_Event Key(SDL_Keycode key, Uint32 type = SDL_KEYDOWN, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.mod = mod;
        e.key.keysym.sym = key;
        e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
        return e;
    }
    // Polls and returns the names of the events, each followed by a space. The poll uses the
    // events up, so a second call shows only what is new since the first.
    std::string Kinds() {
        std::string s;
        for (const auto& e : Poll()) s += std::string(engine::EventName(e.kind)) + " ";
        return s;
    }
    std::unique_ptr<SdlFrontend> frontend;
};
}  // namespace

TEST(SdlFrontend, WindowFitsTheUsableScreenAtNineBySixteen) {
    using B = SdlFrontend::Borders;
    struct Case {
        const char* screen;
        SDL_Rect usable;
        B borders;
        SDL_Rect window;
    };
    // In the first case the title bar leaves 728 - 37 = 691 points of height; 691 * 9 / 16 gives a
    // width of 388, and (1366 - 388) / 2 = 489 centres it. On the second screen the same sum
    // starts from that screen's own origin: 1920 + (2560 - 540) / 2 = 2930. The narrow screen is
    // limited by width: 300 * 16 / 9 gives 533.
    const Case cases[] = {
        // A 1366x768 laptop with a 40-point panel: the title bar and the whole playfield show.
        {"1366x768, panel below", {0, 0, 1366, 728}, {37, 0, 0, 0}, {489, 37, 388, 691}},
        {"1366x768, panel above", {0, 32, 1366, 736}, {40, 1, 1, 1}, {488, 72, 390, 695}},
        {"1920x1080: the full size fits", {0, 0, 1920, 1040}, {40, 0, 0, 0}, {690, 60, 540, 960}},
        {"second screen to the right", {1920, 0, 2560, 1440}, {40, 0, 0, 0}, {2930, 260, 540, 960}},
        {"800x600: below the minimum only as far as the screen", {0, 0, 800, 570}, {40, 0, 0, 0}, {251, 40, 298, 530}},
        {"a narrow screen limits the width", {0, 0, 300, 2000}, {40, 0, 0, 0}, {0, 753, 300, 533}},
    };
    for (const Case& c : cases) {
        const SDL_Rect r = SdlFrontend::FitWindow(c.usable, c.borders, 540, 960);
        EXPECT_TRUE(r.x == c.window.x && r.y == c.window.y && r.w == c.window.w && r.h == c.window.h)
            << c.screen << " -> " << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // The frame stays inside the usable area.
        EXPECT_GE(r.y - c.borders.top, c.usable.y) << c.screen;
        EXPECT_LE(r.y + r.h + c.borders.bottom, c.usable.y + c.usable.h) << c.screen;
    }

    // A real window on SDL's dummy display (1024x768) opens fitted and cannot shrink further.
    WindowFixture f{app::SdlFrontendOptions{}};
    ASSERT_TRUE(f.frontend);
    SDL_Window* window = f.frontend->Window();
    ASSERT_NE(window, nullptr);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0);
    int w = 0, h = 0, minW = 0, minH = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GetWindowMinimumSize(window, &minW, &minH);
    // Room for a title bar has to be left over on top of the height of the window's content.
    EXPECT_LE(h + SdlFrontend::kAssumedTitleBar, usable.h);
    EXPECT_EQ(w, h * 9 / 16);
    EXPECT_EQ(minW, SdlFrontend::kMinWidth);
    EXPECT_EQ(minH, SdlFrontend::kMinHeight);
}

TEST(SdlFrontend, PointerLandsWhereThePlayerSeesIt) {
    WindowFixture f;
    ASSERT_TRUE(f.frontend);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(f.frontend->ScreenSize(), (engine::Vec2{393, 700}));
    f.Poll();                                                 // whatever the new window said about itself
    f.Push(WindowFixture::Mouse(SDL_MOUSEMOTION, 400, 350));  // not pressed: nothing
    // 393 / 2 is 196 in whole numbers, so the press lands at 196 / 393, just under 0.5, which is
    // why the check below allows a small difference. Its height is exactly a quarter: 175 / 700.
    f.Push(WindowFixture::Mouse(SDL_MOUSEBUTTONDOWN, 203 + 393 / 2, 175));
    f.Push(WindowFixture::Mouse(SDL_MOUSEMOTION, 10, 690));  // into the left bar: kept at the edge
    // The far corner of the playfield, which must come out as exactly 1, 1.
    f.Push(WindowFixture::Mouse(SDL_MOUSEBUTTONUP, 203 + 393, 700));
    const auto events = f.Poll();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].kind, Kind::Down);
    EXPECT_NEAR(events[0].point.x, 0.5f, 0.01f);
    EXPECT_NEAR(events[0].point.y, 0.25f, 0.01f);  // fractions count from the top
    EXPECT_EQ(events[1].kind, Kind::Move);
    EXPECT_EQ(events[1].point.x, 0);
    EXPECT_NEAR(events[1].point.y, 690.0f / 700.0f, 1e-3);
    EXPECT_EQ(events[2].kind, Kind::Up);
    EXPECT_EQ(events[2].point, (engine::Vec2{1, 1}));
    for (const auto& e : events) EXPECT_EQ(e.frame, 7);
}

TEST(SdlFrontend, BackKeysSuspendResumeAndQuit) {
    WindowFixture f;
    ASSERT_TRUE(f.frontend);
    f.Poll();
    // Of these four keys the first three mean back. Space does not, and with the focus lost in the
    // same poll it is not expected to press the finger down either.
    for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_BACKSPACE, SDLK_AC_BACK, SDLK_SPACE}) f.Push(WindowFixture::Key(key));
    f.Push(WindowFixture::Window(SDL_WINDOWEVENT_FOCUS_LOST));
    f.Push(WindowFixture::Window(SDL_WINDOWEVENT_MINIMIZED));     // already suspended: once
    // Losing the focus and being minimised both hold the game suspended. Regaining the focus ends
    // only the first, so the single Resume comes with the restore.
    f.Push(WindowFixture::Window(SDL_WINDOWEVENT_FOCUS_GAINED));  // still minimised: not yet
    f.Push(WindowFixture::Window(SDL_WINDOWEVENT_RESTORED));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    f.Push(quit);
    std::vector<Kind> kinds;
    for (const auto& e : f.Poll()) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Back, Kind::Back, Kind::Back, Kind::Suspend, Kind::Resume, Kind::Quit}));
}

TEST(SdlFrontend, KeyboardAndPadSteerTheFingerAndAnUnpluggedPadPauses) {
    WindowFixture f;
    ASSERT_TRUE(f.frontend);
    f.Poll();
    f.Push(WindowFixture::Key(SDLK_SPACE));
    f.Push(WindowFixture::Key(SDLK_RIGHT));
    // Space presses the finger down and the arrow moves it, both within one poll.
    EXPECT_EQ(f.Kinds(), "down move ");
    EXPECT_EQ(f.Kinds(), "move ");  // held keys keep moving it
    f.Push(WindowFixture::Key(SDLK_RIGHT, SDL_KEYUP));
    // Space is still held, but a finger that rests in place reports nothing.
    EXPECT_EQ(f.Kinds(), "");
    f.Push(WindowFixture::Mouse(SDL_MOUSEBUTTONDOWN, 400, 300));  // the keyboard holds the finger
    f.Push(WindowFixture::Key(SDLK_SPACE, SDL_KEYUP));
    // The mouse press adds no second "down", and letting go of space lifts the finger.
    EXPECT_EQ(f.Kinds(), "up ");

    const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(index, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(index);
    ASSERT_NE(stick, nullptr) << SDL_GetError();
    f.Poll();  // the pad arrives
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, 1);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    // SDL applies the values set on a virtual joystick at its next update, so they are pushed
    // through before the poll.
    SDL_JoystickUpdate();
    EXPECT_EQ(f.Kinds(), "down move ");
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickUpdate();
    // The stick is still held to the left, so the finger moves on in the same poll as the back
    // button.
    EXPECT_EQ(f.Kinds(), "back move ");
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(index);
    // Button A was never released: unplugging the pad has to lift the finger first, and the
    // suspend and resume pair follows.
    EXPECT_EQ(f.Kinds(), "up suspend resume ");
}

TEST(SdlFrontend, FocusMovesToTheNearestButtonThatWay) {
    // Four buttons as the slow-time screen lays out its weapons, and one far off to the right.
    auto at = [](float x, float y) { return app::FocusTarget{nullptr, {x - 40, y - 40, 80, 80}}; };
    const std::vector<app::FocusTarget> t = {at(100, 300), at(300, 300), at(100, 500), at(300, 500), at(900, 320)};
    struct Case {
        const char* what;
        std::optional<engine::Vec2> from;
        engine::Vec2 dir;
        int picked;
    };
    const Case cases[] = {
        {"no focus yet: the one nearest the finger", std::nullopt, {1, 0}, 3},
        {"right: the neighbour before the far one", engine::Vec2{100, 300}, {1, 0}, 1},
        {"up", engine::Vec2{100, 300}, {0, 1}, 2},
        {"the far one when it is the only one that way", engine::Vec2{300, 300}, {1, 0}, 4},
        {"nothing that way", engine::Vec2{100, 300}, {-1, 0}, -1},
        {"down from the top row", engine::Vec2{300, 500}, {0, -1}, 1},
    };
    // y grows upwards here: direction {0, 1} from (100, 300) picks the button at (100, 500). The
    // finger rests at (280, 480), nearest to (300, 500), so without a focus the answer is index 3.
    // -1 means that no button lies that way.
    for (const Case& c : cases) EXPECT_EQ(app::ButtonFocus::Pick(t, c.from, c.dir, {280, 480}), c.picked) << c.what;
}

TEST(SdlFrontend, FullScreenAndBackKeepThePointerOnThePlayfield) {
    WindowFixture f;
    ASSERT_TRUE(f.frontend);
    f.Poll();
    // Clicks at a window position and returns where the press landed. The release leaves the
    // finger up for the next call. Without any events it returns -1, -1, a point off the
    // playfield, so that the comparison fails instead of reading from an empty list.
    auto pressAt = [&](int x, int y) {
        f.Push(WindowFixture::Mouse(SDL_MOUSEBUTTONDOWN, x, y));
        f.Push(WindowFixture::Mouse(SDL_MOUSEBUTTONUP, x, y));
        const auto events = f.Poll();
        EXPECT_EQ(events.size(), 2u);
        return events.empty() ? engine::Vec2{-1, -1} : events[0].point;
    };
    f.Push(WindowFixture::Key(SDLK_F11));
    f.Poll();
    EXPECT_TRUE(f.frontend->Placement().fullscreen);
    // The dummy display is 1024x768: the playfield is 432x768 with bars of 296 on each side.
    EXPECT_EQ(f.frontend->ScreenSize(), (engine::Vec2{432, 768}));
    // (512 - 296) / 432 and 384 / 768 are both exactly one half, so these points can be compared
    // without a tolerance.
    EXPECT_EQ(pressAt(512, 384), (engine::Vec2{0.5f, 0.5f}));
    EXPECT_EQ(pressAt(296 + 108, 192), (engine::Vec2{0.25f, 0.25f}));
    // Alt with Return switches back, as a second way besides F11, and the window must return to
    // its earlier 800x700.
    f.Push(WindowFixture::Key(SDLK_RETURN, SDL_KEYDOWN, KMOD_LALT));
    f.Poll();
    const app::WindowPlacement back = f.frontend->Placement();
    EXPECT_FALSE(back.fullscreen);
    EXPECT_EQ(back.width, 800);
    EXPECT_EQ(back.height, 700);
    EXPECT_EQ(f.frontend->ScreenSize(), (engine::Vec2{393, 700}));
    const engine::Vec2 centre = pressAt(203 + 393 / 2, 350);
    EXPECT_NEAR(centre.x, 0.5f, 0.01f);
    EXPECT_NEAR(centre.y, 0.5f, 0.01f);
}

TEST(SdlFrontend, TheWindowOpensWhereItWasLeft) {
    const auto file = testing_app::TestDir() / "settings.json";
    app::SdlFrontendOptions o;
    o.settingsFile = file;
    {
        WindowFixture f(o);
        ASSERT_TRUE(f.frontend);
        // 450x800 is already 9:16, so keeping the shape does not alter the size that is to be
        // remembered.
        SDL_SetWindowSize(f.frontend->Window(), 450, 800);
        SDL_SetWindowPosition(f.frontend->Window(), 20, 30);
        f.Push(WindowFixture::Window(SDL_WINDOWEVENT_SIZE_CHANGED));
        f.Poll();
    }
    std::string problem;
    const app::DesktopSettings saved = app::LoadSettings(file, problem);
    // The placement is dereferenced next, so the test must stop if none was saved.
    ASSERT_TRUE(saved.window) << problem;
    EXPECT_EQ(*saved.window, (app::WindowPlacement{20, 30, 450, 800, false}));
    // The first frontend was destroyed at the end of the block above; the second learns the
    // placement through this option.
    o.remembered = saved.window;
    WindowFixture again(o);
    ASSERT_TRUE(again.frontend);
    int w = 0, h = 0;
    SDL_GetWindowSize(again.frontend->Window(), &w, &h);
    EXPECT_EQ(w, 450);
    EXPECT_EQ(h, 800);
}

TEST(SdlFrontend, ResizingKeepsTheShapeAndTellsTheEngine) {
    WindowFixture f;
    ASSERT_TRUE(f.frontend);
    engine::Engine engine;
    f.Poll();
    SDL_Window* window = f.frontend->Window();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1080, 960);
    f.Push(WindowFixture::Window(SDL_WINDOWEVENT_SIZE_CHANGED));
    f.Poll();
    // The height limits the field: 960 * 9 / 16 = 540, half of the new width.
    EXPECT_EQ(f.frontend->ScreenSize(), (engine::Vec2{540, 960}));
    // Nothing in this test sets the engine's screen size, so the value must have come from the
    // frontend's poll.
    EXPECT_EQ(engine::Input::ScreenSize(), (engine::Vec2{540, 960}));
}

TEST(SdlFrontend, OffscreenDrawsAndSavesTheFrame) {
    app::SdlFrontendOptions o;
    o.offscreen = true;
    o.width = 90;
    o.height = 160;
    std::string error;
    auto frontend = SdlFrontend::Create(o, error);
    ASSERT_TRUE(frontend) << error;
    EXPECT_FALSE(frontend->Paced());
    const auto dir = testing_app::TestDir();
    {
        engine::Engine engine;
        engine.NewEmptyScene("Shot");
        // No resize happens in this test, so the engine is given the size of the playfield
        // directly.
        engine.input.SetScreenSize(frontend->ScreenSize());
        // Declared after the engine and the frontend it refers to, so it is destroyed before both.
        app::RenderStack stack(engine, *frontend, {});
        auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        cam->backgroundColor = {1, 0, 0, 1};
        EXPECT_FALSE(frontend->SaveScreenshot(dir / "none.png", error));  // nothing drawn yet
        engine.Step(1.0 / 60.0);
        // The same call failed before the step, so it is the step that has produced a frame to
        // save.
        ASSERT_TRUE(frontend->SaveScreenshot(dir / "shot.png", error)) << error;
    }
    EXPECT_GT(std::filesystem::file_size(dir / "shot.png"), 0u);
}
