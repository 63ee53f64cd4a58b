// `mokiri --validate` in the engine: one sound fixture passes, and each case breaks it in one
// place and must be told exactly where and why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/anim/Animation.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/validate/Validate.h"

namespace {

namespace fs = std::filesystem;
using engine::NameKind;

// What this test's code asks for, declared the way the game declares its names; the sound
// fixture has every one.
const engine::ExpectedSeries kPools{NameKind::Template, "Bullets/Pool", 1, 2};
// Constructing one of these constants enters it in Expectations::All() together with the file and
// line it stands on. Some are not read again below: being declared is enough for validation to
// look for them.
const engine::Expected kBlink{NameKind::ClipName, "Blink"};
const engine::Expected kShown{NameKind::State, "Shown"};
const engine::Expected kShow{NameKind::Parameter, "Show"};
const engine::Expected kStar{NameKind::Tag, "Star"};
const engine::Expected kHud{NameKind::SortingLayer, "hud"};
const engine::Expected kBody{NameKind::Sprite, "plane/Body"};
const engine::Expected kStage{NameKind::Scene, "Stage"};
// Ties the name to a component type: Play must be registered on Animation itself, not just on some
// component.
const engine::ExpectedOperation<engine::Animation> kPlay{"Play"};

// The tests that change files work on copies from CopyOfSound(), so this folder stays as it is for
// the others. MOKIRI_SOURCE_DIR has to be defined by the build.
const fs::path kSound = fs::path(MOKIRI_SOURCE_DIR) / "tests/engine/validate/fixtures/sound";

// Binary mode keeps line ends as they are, so a file written back differs only where a test
// changed it. A file that cannot be opened reads as an empty string.
std::string Read(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

/// The sound fixture copied to a folder of its own, named `name` (messages name it so).
fs::path CopyOfSound(const std::string& name) {
    // The process id keeps test runs at the same time out of each other's folders. The name comes
    // last because messages begin with the content folder's own name.
    const fs::path to = fs::temp_directory_path() / ("mokiri-validate-" + std::to_string(getpid())) / name;
    fs::remove_all(to);
    // The recursive copy creates the target folder itself but not its parents.
    fs::create_directories(to.parent_path());
    fs::copy(kSound, to, fs::copy_options::recursive);
    return to;
}

// Looks up where a name was declared, so expected messages need no line numbers that change with
// each edit here. The first entry with that name wins, whatever its kind, and "?" means it was not
// declared.
std::string WhereDeclared(std::string_view name) {
    for (const auto& e : engine::Expectations::All())
        if (e.name == name) return e.where;
    return "?";
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

// The whole of Expectations::All() is asked for, so a constant added above also needs its
// counterpart in the fixture, or this test and the cases below report an extra problem.
TEST(Validate, SoundContentPassesAndEveryKindOfFileIsCounted) {
    const engine::ValidationReport report = engine::ValidateContent(kSound, engine::Expectations::All());
    EXPECT_TRUE(report.Ok()) << Joined(report.problems);
    EXPECT_EQ(report.scenes, 1u);
    EXPECT_EQ(report.templates, 2u);
    EXPECT_EQ(report.clips, 2u);
    EXPECT_EQ(report.controllers, 1u);
    EXPECT_EQ(report.sounds, 1u);
    // A series counts once for each number it declares: kPools adds two names, not one.
    EXPECT_EQ(report.names, engine::Expectations::All().size());
}

TEST(Validate, EachBrokenNameIsReportedWithFilePointerNameAndReason) {
    struct Case {
        const char* name;
        const char* file;  // relative to the fixture
        const char* from;  // every occurrence is replaced ...
        const char* to;    // ... by this; null deletes the file
        // The full text of the one message expected. A space at the end marks it as only a
        // beginning, as in "/length: ".
        std::string problem;
    };
    // Problems in a file give the path and a JSON pointer: /objects/0/components/0/sprite is the
    // sprite of the first component of the first object. Problems with a name that code asks for
    // begin with the place of its declaration instead. In the animator case every "Shown" in the
    // controller is renamed together, so the controller still agrees with itself and only the
    // code's request fails.
    const Case cases[] = {
        {"misspelt-sprite", "scenes/Stage.json", "\"plane/Body\"", "\"plane/Bdy\"",
         "misspelt-sprite/scenes/Stage.json: /objects/0/components/0/sprite: sprite 'plane/Bdy' not found: "
         "misspelt-sprite/sprites/plane/Bdy.svg does not exist"},
        {"missing-pool", "resources/Bullets/Pool2.json", nullptr, nullptr,
         WhereDeclared("Bullets/Pool2") + ": the code asks for template 'Bullets/Pool2': template 'Bullets/Pool2' "
                                          "not found: missing-pool/resources/Bullets/Pool2.json does not exist"},
        {"button-operation", "scenes/Stage.json", "\"operation\": \"Play\"", "\"operation\": \"Ply\"",
         "button-operation/scenes/Stage.json: /objects/2/components/1/onClick: object 'Plane' has no component "
         "with an operation 'Ply'"},
        {"unknown-layer", "scenes/Stage.json", "\"layer\": \"Player\"", "\"layer\": \"Playr\"",
         "unknown-layer/scenes/Stage.json: /objects/0/layer: unknown layer 'Playr' (not in "
         "unknown-layer/layers.json /layers)"},
        // The same for the other names content and code use.
        {"unknown-tag", "scenes/Stage.json", "\"tag\": \"Player\"", "\"tag\": \"Playr\"",
         "unknown-tag/scenes/Stage.json: /objects/0/tag: unknown tag 'Playr' (not in unknown-tag/layers.json /tags)"},
        {"unknown-sorting-layer", "scenes/Stage.json", "\"sortingLayer\": \"plane\"", "\"sortingLayer\": \"plain\"",
         "unknown-sorting-layer/scenes/Stage.json: /objects/0/components/0/sortingLayer: unknown sorting layer "
         "'plain' (not in unknown-sorting-layer/layers.json /sortingLayers)"},
        {"untouchable-layer", "layers.json", "[\"Player\", \"PlayerBullet\"]]", "[\"Player\", \"Bullet\"]]",
         "untouchable-layer/layers.json: /neverTouch/0/1: unknown layer 'Bullet' (not in /layers)"},
        {"tag-the-code-asks-for", "layers.json", ", \"Star\"", "",
         WhereDeclared("Star") +
             ": the code asks for tag 'Star': unknown tag 'Star' (not in tag-the-code-asks-for/layers.json /tags)"},
        {"missing-sound", "sounds/Click.json", nullptr, nullptr,
         "missing-sound/scenes/Stage.json: /objects/2/components/0/clip: sound 'Click' not found: "
         "missing-sound/sounds/Click.json does not exist (nor a .wav or .ogg of that name)"},
        {"event-operation", "clips/Plane/Blink.json", "\"op\": \"Stop\"", "\"op\": \"Stopp\"",
         "event-operation/scenes/Stage.json: object 'Plane': Animation: clip 'Plane/Blink': no component of "
         "'Plane' has the operation 'Stopp' (event at 0.5 s); the event does nothing"},
        {"clip-child-path", "clips/Menu/Show.json", "\"path\": \"Shadow\"", "\"path\": \"Shade\"",
         "clip-child-path/scenes/Stage.json: object 'Menu': Animator state 'Shown': clip 'Menu/Show': 'Shade' "
         "does not exist below it; its curves are skipped"},
        {"sprite-swap", "clips/Plane/Blink.json", "\"plane/Body\"", "\"plane/Bod\"",
         "sprite-swap/clips/Plane/Blink.json: /curves/0/keys/0/v: sprite 'plane/Bod' not found: "
         "sprite-swap/sprites/plane/Bod.svg does not exist"},
        {"broken-clip", "clips/Plane/Blink.json", "\"length\": 0.5", "\"length\": -1",
         "broken-clip/clips/Plane/Blink.json: /length: "},
        {"state-the-code-asks-for", "animators/Menu.json", "\"Shown\"", "\"Open\"",
         WhereDeclared("Shown") + ": the code asks for animator state 'Shown': no animator controller has it"},
        {"broken-sound", "sounds/Click.json", "\"sine\"", "\"sin\"", "broken-sound/sounds/Click.json: /wave: "},
    };
    for (const Case& c : cases) {
        const fs::path root = CopyOfSound(c.name);
        const fs::path file = root / c.file;
        if (!c.from) {
            fs::remove(file);
        } else {
            std::string text = Read(file);
            // If the fixture changes and the text to replace is gone, the case stops here instead
            // of validating an unbroken copy.
            ASSERT_NE(text.find(c.from), std::string::npos) << c.name;
            // The search goes on one character past the last replacement, so it moves forward even
            // when the new text is empty.
            for (auto at = text.find(c.from); at != std::string::npos; at = text.find(c.from, at + 1))
                text.replace(at, std::string_view(c.from).size(), c.to);
            // The temporary stream is closed at the end of this statement, so the whole file is on
            // disk before validation reads it.
            std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
        }
        const engine::ValidationReport report = engine::ValidateContent(root, engine::Expectations::All());
        // One break must give one message: a second would mean that the same mistake is reported
        // twice or sets off others.
        ASSERT_EQ(report.problems.size(), 1u) << c.name << "\n" << Joined(report.problems);
        // Messages that come from a parser are pinned down to their file and pointer.
        if (c.problem.back() == ' ')
            EXPECT_EQ(report.problems[0].substr(0, c.problem.size()), c.problem) << c.name;
        else
            EXPECT_EQ(report.problems[0], c.problem) << c.name;
        // A failed ASSERT leaves the test before this line, so the broken copy stays on disk to be
        // looked at.
        fs::remove_all(root);
    }
}

TEST(Validate, ANameThatNamesNothingIsALoadErrorAtRunTimeToo) {
    const fs::path root = CopyOfSound("run-time");
    std::string text = Read(root / "scenes/Stage.json");
    // 17 is the length of the text replaced, quotes included. Only the first occurrence changes,
    // which is the one on object 0 that the message below points at.
    text.replace(text.find("\"layer\": \"Player\""), 17, "\"layer\": \"Playr\"");
    std::ofstream(root / "scenes/Stage.json", std::ios::binary | std::ios::trunc) << text;
    std::string text2 = Read(root / "resources/Bullets/Pool1.json");
    // 12 is the length of "PlayerBullet".
    text2.replace(text2.find("PlayerBullet"), 12, "PlayerBulet");
    std::ofstream(root / "resources/Bullets/Pool1.json", std::ios::binary | std::ios::trunc) << text2;

    // Made only after both files are rewritten, so it cannot have read the unbroken ones.
    engine::ContentLibrary content(root);
    engine::PreparedScene scene;
    std::string error;
    EXPECT_FALSE(content.PrepareScene("Stage", scene, error));
    EXPECT_EQ(error,
              "run-time/scenes/Stage.json: /objects/0/layer: unknown layer 'Playr' (not in "
              "run-time/layers.json /layers)");
    // The same error string is passed again, and the exact comparison shows that the scene's
    // message was replaced, not added to.
    EXPECT_EQ(content.Instantiate("Bullets/Pool1", error), nullptr);
    EXPECT_EQ(error,
              "run-time/resources/Bullets/Pool1.json: /layer: unknown layer 'PlayerBulet' (not in "
              "run-time/layers.json /layers)");
    // A template that was not broken still loads from the same library after two failures.
    EXPECT_NE(content.Instantiate("Bullets/Pool2", error), nullptr) << error;
    fs::remove_all(root);
}

TEST(Validate, OperationsTheCodeCallsByNameMustBeRegisteredOnTheirType) {
    // A list made by hand stands in for Expectations::All(), so the places are invented. The
    // fourth field is the type that must have the operation; where it is left out, any component
    // type will do. The true at the end asks for a routine, which Play is not.
    const std::vector<engine::Expectation> asked{
        {NameKind::Operation, "Ply", "Menu.cpp:3", &engine::TypeOf<engine::Animation>::info},
        {NameKind::Operation, "Play", "Menu.cpp:4", &engine::TypeOf<engine::Animation>::info, true},
        {NameKind::Operation, "NoSuchMessage", "Menu.cpp:5"},
        {NameKind::Operation, "SetTrigger", "Menu.cpp:6"},  // some type has it: a message may go anywhere
    };
    const engine::ValidationReport report = engine::ValidateContent(kSound, asked);
    // Problems come in the order asked, and SetTrigger adds none.
    EXPECT_EQ(report.problems, (std::vector<std::string>{
                                   "Menu.cpp:3: the code asks for operation 'Ply': Animation has no operation 'Ply'",
                                   "Menu.cpp:4: the code asks for operation 'Play': Animation.Play is an operation, "
                                   "not a routine",
                                   "Menu.cpp:5: the code asks for operation 'NoSuchMessage': no component type has it",
                               }));
}

TEST(Validate, ANameMarkedNotYetWaitsUntilTheContentHasItThenMustLoseTheMark) {
    std::vector<engine::Expectation> asked{
        {NameKind::ClipName, "Death", "Enemy.cpp:7"},
        {NameKind::ClipName, "Blink", "Plane.cpp:9"},
    };
    // The mark turns the check around: a missing name only waits, as Death does, while a name
    // already there is a problem, as Blink is. Whole lists are compared, so neither name may turn
    // up in both.
    for (auto& e : asked) e.notYet = true;
    const engine::ValidationReport report = engine::ValidateContent(kSound, asked);
    EXPECT_EQ(report.waiting, std::vector<std::string>{"Enemy.cpp:7: the code asks for clip name 'Death'"});
    EXPECT_EQ(report.problems, std::vector<std::string>{"Plane.cpp:9: the code asks for clip name 'Blink', marked "
                                                        "kNotYet, and the content has it now: take the mark off"});
}

TEST(Validate, SeriesDeclaresEveryNumberAndStillNamesOneOutsideIt) {
    EXPECT_EQ(kPools(1), "Bullets/Pool1");
    EXPECT_EQ(kPools(2), "Bullets/Pool2");
    // Both numbers come from the one declaration of kPools and so share its place.
    EXPECT_EQ(WhereDeclared("Bullets/Pool1"), WhereDeclared("Bullets/Pool2"));
    // rfind() with position 0 tests for a prefix. The path is relative to the source folder, and
    // the line number is left out so that edits above do not break the check.
    EXPECT_EQ(WhereDeclared("Bullets/Pool1").rfind("tests/engine/validate/ValidateTest.cpp:", 0), 0u)
        << WhereDeclared("Bullets/Pool1");
    engine::Logger::Get().Clear();
    // A number outside the series still gives a usable name, so the caller carries on and the log
    // tells of it.
    EXPECT_EQ(kPools(3), "Bullets/Pool3");
    EXPECT_TRUE(engine::Logger::Get().Contains("'Bullets/Pool3' is outside the declared 1..2"));
    // Asking for number 3 did not declare it, so validation will not look for it.
    EXPECT_EQ(WhereDeclared("Bullets/Pool3"), "?");
    // The declared name is the value the code uses.
    EXPECT_TRUE(kStar == "Star");
    // An expectation converts to its plain name, so the declared constant can stand wherever the
    // code needs the string.
    EXPECT_EQ(std::string_view(kBlink), "Blink");
}

TEST(Validate, MissingContentFolderIsOneProblem) {
    // No names are asked for, and a folder that is not there gives one message instead of one for
    // each kind of content missing from it.
    const auto report = engine::ValidateContent(kSound / "nowhere", {});
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_NE(report.problems[0].find("does not exist"), std::string::npos) << report.problems[0];
}

}  // namespace
