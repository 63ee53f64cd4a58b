// Buttons and the pointer: bound operations, interactable, the topmost widget first, and
// presses that the game gets only when no widget took them.
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ClickBinding.h"
#include "tests/engine/ui/UiFixture.h"

using namespace testing_ui;
using engine::Color;
using engine::Vec2;

namespace {
// Gives bindings one operation for each form of argument: none, a number and an object.
class Counter : public engine::Component {
public:
    int bumps = 0;
    int added = 0;
    engine::GameObject* aimed = nullptr;
    void Bump() { ++bumps; }
    void Add(int n) { added += n; }
    void Aim(engine::GameObject* o) { aimed = o; }
};
// Bindings find an operation by the text given here, in code as well as in JSON, so these names
// must match the ones used in the tests.
const engine::Register<Counter> kCounter = engine::Register<Counter>("UiTestCounter")
                                               .Op("Bump", &Counter::Bump)
                                               .Op("Add", &Counter::Add)
                                               .Op("Aim", &Counter::Aim);

// The game side: steers only with presses no widget took.
class GamePointer : public engine::Component {
public:
    int presses = 0;
    int held = 0;

protected:
    // Asks first whether a widget has the pointer, so a press on a button counts neither as a
    // press nor as held. The frame of the press counts in both numbers, so a press followed by two
    // frames gives one press and two held.
    void Update() override {
        if (engine::UiSystem::PointerConsumed()) return;
        if (engine::Input::PointerDown()) ++presses;
        if (engine::Input::PointerHeld()) ++held;
    }
};

// What the content loader does with a field value, done by hand.
struct FakeReader : engine::FieldReader {
    // Loading only notes the paths and what to do with the objects. They are looked up later by
    // ResolveAll, so content may name an object that does not exist yet while it is being read.
    std::vector<std::pair<std::string, std::function<void(engine::GameObject*)>>> pending;
    std::vector<std::string> errors;
    void ResolveLater(const std::string& path, std::function<void(engine::GameObject*)> assign) override {
        pending.emplace_back(path, std::move(assign));
    }
    void Error(const std::string& reason) override { errors.push_back(reason); }
    void ResolveAll() {
        for (auto& [path, assign] : pending) {
            engine::GameObject* o = engine::FindPath(path);
            if (!o) errors.push_back("no object at '" + path + "'");
            // Called with null as well when nothing was found, after the error has been noted, so
            // the receiver has to cope with null.
            assign(o);
        }
        // Emptied so that a second call does not assign the same objects again.
        pending.clear();
    }
};

// The button is centred on the origin and measures 80 by 40, so it covers x from -40 to 40 and y
// from -20 to 20. The points tapped in the tests are chosen against these edges.
struct ButtonFixture : UiFixture {
    ButtonFixture() {
        counter = engine::GameObject::Create("Manager")->AddComponent<Counter>();
        button = ImageWidget("Play", {0, 0}, {80, 40}, Color::White())->gameObject().AddComponent<engine::Button>();
        EXPECT_TRUE(button->AddBinding(&counter->gameObject(), "Bump"));
    }
    Counter* counter;
    engine::Button* button;
};
}  // namespace

TEST(Button, ClickReachesTheBoundOperation) {
    ButtonFixture f;
    f.Tap({10, 5});
    EXPECT_EQ(f.counter->bumps, 1);
    f.Tap({60, 5});  // beside the button
    EXPECT_EQ(f.counter->bumps, 1);
}

// A click needs a button that accepts input and a release over the same button. The table covers
// the first condition, the gesture below it the second.
TEST(Button, NoClickWhenNotInteractableOrReleasedElsewhere) {
    struct Case {
        const char* name;
        void (*setup)(ButtonFixture&);
    };
    const Case cases[] = {
        {"not interactable", [](ButtonFixture& f) { f.button->interactable = false; }},
        {"canvas group not interactable",
         [](ButtonFixture& f) { f.button->gameObject().AddComponent<engine::CanvasGroup>()->interactable = false; }},
        {"inactive", [](ButtonFixture& f) { f.button->gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        ButtonFixture f;
        c.setup(f);
        f.Tap({0, 0});
        EXPECT_EQ(f.counter->bumps, 0) << c.name;
    }
    ButtonFixture f;
    f.Press({0, 0});
    // Input takes effect when a frame runs, so each step of the gesture is followed by one;
    // without it the pressed state could not be seen in between.
    f.Frames(1);
    EXPECT_TRUE(f.button->IsPressed());
    f.Move({0, 100});
    f.Frames(1);
    // At y = 100 the pointer is well above the button's edge at 20, so the press ends without a
    // click.
    f.Release({0, 100});
    f.Frames(1);
    EXPECT_EQ(f.counter->bumps, 0);
    EXPECT_FALSE(f.button->IsPressed());
}

// The image is white, so tinting it shows the tint colour itself and the pixel can be compared
// with plain blue or red.
TEST(Button, PressedLookTintsTheTargetGraphic) {
    ButtonFixture f;
    f.button->pressedColor = {0, 0, 1, 1};
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 0}), (Rgb{255, 255, 255}));
    f.Press({0, 0});
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 0}), kBlue);
    f.Release({0, 0});
    f.Frames(1);
    f.button->interactable = false;
    f.button->disabledColor = {1, 0, 0, 1};
    f.Frames(1);
    EXPECT_EQ(f.CanvasPixel({0, 0}), kRed);
}

// Presses go to whatever is drawn last at that point. The cover spans -20 to 20, so a tap at 0
// hits both buttons and reaches only the cover, while a tap at x = 30 reaches the one below.
TEST(Button, TopmostWidgetTakesThePress) {
    ButtonFixture f;
    auto* cover = f.ImageWidget("Cover", {0, 0}, {40, 40}, Color::White())->gameObject().AddComponent<engine::Button>();
    int covered = 0;
    cover->AddListener([&] { ++covered; });
    f.Tap({0, 0});  // the later sibling is drawn on top
    EXPECT_EQ(covered, 1);
    EXPECT_EQ(f.counter->bumps, 0);
    f.Tap({30, 0});  // only the first button there
    EXPECT_EQ(f.counter->bumps, 1);
    // A plain image on top blocks the press, unless it does not catch the pointer.
    auto* glass = f.ImageWidget("Glass", {0, 0}, {180, 320}, {0, 0, 0, 0});
    f.Tap({30, 0});
    EXPECT_EQ(f.counter->bumps, 1);
    glass->raycastTarget = false;
    f.Tap({30, 0});
    EXPECT_EQ(f.counter->bumps, 2);
}

// Whoever gets the press keeps the whole gesture. One that starts on the button stays hidden from
// the game until the release, and one that starts in the sky stays with the game.
TEST(Button, WidgetTakesThePressBeforeTheGame) {
    ButtonFixture f;
    auto* game = engine::GameObject::Create("PlaneManager")->AddComponent<GamePointer>();
    f.Press({0, 0});
    f.Frames(1);
    EXPECT_TRUE(engine::UiSystem::PointerOverWidget());
    // Three more frames with the pointer down make sure the game is kept out for the whole hold,
    // not just on the frame of the press.
    f.Frames(3);  // held over the button
    f.Release({0, 0});
    f.Frames(1);
    EXPECT_EQ(game->presses, 0);
    EXPECT_EQ(game->held, 0);
    EXPECT_EQ(f.counter->bumps, 1);
    f.Press({0, 120});  // open sky: the game's
    // Two frames with the pointer down give one press, as only the first counts as down, but two
    // held.
    f.Frames(2);
    EXPECT_FALSE(engine::UiSystem::PointerOverWidget());
    EXPECT_EQ(game->presses, 1);
    EXPECT_EQ(game->held, 2);
    // A gesture that began in the sky stays the game's when it slides over a widget.
    f.Move({0, 0});
    f.Frames(1);
    // The count goes on from 2 to 3 although the pointer is now over the button.
    EXPECT_EQ(game->held, 3);
    f.Release({0, 0});
    f.Frames(1);
    // Still the one click from the first gesture: a release over the button does not click it when
    // the press began elsewhere.
    EXPECT_EQ(f.counter->bumps, 1);
}

TEST(ClickBinding, ResolvedFromContentAtLoad) {
    ButtonFixture f;
    // The fixture has already bound Bump. Left in place, it could make the tap bump twice and add
    // an entry to the saved list.
    f.button->onClick.clear();
    const engine::FieldInfo* field = engine::Registry::Get().Find("Button")->FindField("onClick");
    ASSERT_NE(field, nullptr);
    FakeReader reader;
    const auto json = nlohmann::json::parse(R"([{ "target": "Manager", "operation": "Bump" },
                                                 { "target": "Manager", "operation": "Add", "argument": 5 },
                                                 { "target": "Manager", "operation": "Aim", "argumentObject": "Canvas/Play" }])");
    ASSERT_TRUE(field->load(*f.button, json, reader));
    // Until this call the bindings hold no objects, so a tap before it could not reach the
    // counter.
    reader.ResolveAll();
    EXPECT_TRUE(reader.errors.empty()) << reader.errors.front();
    f.Tap({0, 0});
    EXPECT_EQ(f.counter->bumps, 1);
    EXPECT_EQ(f.counter->added, 5);
    EXPECT_EQ(f.counter->aimed, &f.button->gameObject());
    // Saving must give back the very JSON that was loaded, with the target as a path and only the
    // argument key that each entry had.
    EXPECT_EQ(field->save(*f.button), json);
}

// Each row is one faulty binding and a part of the message it must give. They cover a missing or
// unknown operation, an argument that is absent or of the wrong type, a target that is not there,
// and JSON of the wrong shape.
TEST(ClickBinding, BadBindingsAreLoadErrors) {
    struct Case {
        const char* json;
        const char* error;
    };
    const Case cases[] = {
        {R"({ "target": "Manager", "operation": "Explode" })", "has no component with an operation 'Explode'"},
        {R"({ "target": "Manager", "operation": "Add" })", "takes int, and the click gives none"},
        {R"({ "target": "Manager", "operation": "Add", "argument": "five" })", "takes int, not string"},
        {R"({ "target": "Manager", "operation": "Aim" })", "takes object, and the click gives none"},
        {R"({ "target": "Nowhere", "operation": "Bump" })", "no object at 'Nowhere'"},
        {R"({ "target": "Manager" })", "needs an \"operation\""},
        {R"({ "target": "Manager", "operation": "Bump", "op": 1 })", "unknown key 'op'"},
        {R"("Manager.Bump")", "expected {"},
    };
    for (const Case& c : cases) {
        ButtonFixture f;
        const engine::FieldInfo* field = engine::Registry::Get().Find("Button")->FindField("onClick");
        FakeReader reader;
        // The result is not checked, because some faults show while the JSON is read and others,
        // like the missing target, only when the paths are resolved.
        const bool parsed = field->load(*f.button, nlohmann::json::array({nlohmann::json::parse(c.json)}), reader);
        reader.ResolveAll();
        // Stops the test when there is no error, since the next line reads the first one.
        ASSERT_FALSE(reader.errors.empty()) << c.json;
        EXPECT_NE(reader.errors.front().find(c.error), std::string::npos) << reader.errors.front();
        (void)parsed;
    }
    // Binding by code reports the same way.
    ButtonFixture f;
    // Cleared first, so that the message found below must come from this call to AddBinding.
    engine::Logger::Get().Clear();
    EXPECT_FALSE(f.button->AddBinding(&f.counter->gameObject(), "Explode"));
    EXPECT_TRUE(engine::Logger::Get().Contains("no component with an operation 'Explode'"));
}
