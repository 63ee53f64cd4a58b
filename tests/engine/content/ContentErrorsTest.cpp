// Broken content: every problem names the file, the JSON pointer and the reason, and nothing
// crashes or throws past the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "ContentTestSupport.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"

using namespace testing_content;

namespace {

// Selects the entry point a case goes through: PrepareScene for a scene, Instantiate for a
// template.
enum class Doc { Scene, Template };

// One broken fixture file and the parts its error message must contain. The name is a content path
// without folder or extension, as the library takes it.
struct BrokenCase {
    Doc doc;
    const char* name;
    std::vector<std::string> fragments;  // all must appear in the one message
};

// The table is built on the first call and shared by two tests, so a new entry is checked both
// when its file is used directly and when the whole folder is validated.
const std::vector<BrokenCase>& BrokenCases() {
    // Most location fragments end in a colon and a space, which pins the end of the pointer: a
    // message about a deeper field would not match. A syntax error has no pointer, so it gives
    // line and column, as in 3:19. Keys inside pointers are escaped, so the key we/ird~ appears as
    // we~1ird~0.
    static const std::vector<BrokenCase> cases = {
        {Doc::Scene, "Syntax", {"broken/scenes/Syntax.json:3:19: syntax error", "unexpected ','"}},
        {Doc::Scene,
         "WrongType",
         {"broken/scenes/WrongType.json: /objects/0/children/2/components/1/speed: ", "expected a number"}},
        {Doc::Scene,
         "Unresolved",
         {"broken/scenes/Unresolved.json: /objects/0/components/0/target: ", "no object at 'PlaneHolder/Nope'"}},
        {Doc::Template, "BadValue", {"broken/resources/BadValue.json: /components/0/speed: ", "expected a number"}},
        {Doc::Template,
         "UnknownType",
         {"broken/resources/UnknownType.json: /components/1/type: ", "unknown component type 'NoSuchThing'"}},
        {Doc::Template,
         "UnknownField",
         {"broken/resources/UnknownField.json: /children/0/components/0/sped: ",
          "unknown field 'sped' of component type 'TestMover'"}},
        {Doc::Template,
         "BadRef",
         {"broken/resources/BadRef.json: /children/0/components/0/target: ", "no object at 'Missing'",
          "template root 'X'"}},
        {Doc::Template,
         "UpRef",
         {"broken/resources/UpRef.json: /children/0/components/0/target: ", "'..' is not allowed"}},
        {Doc::Template,
         "WrongComponentRef",
         {"broken/resources/WrongComponentRef.json: /components/0/owner: ", "'Plain' has no component"}},
        {Doc::Template,
         "MissingTemplate",
         {"broken/resources/MissingTemplate.json: /template: ", "no template 'Nope/Gone'",
          "broken/resources/Nope/Gone.json does not exist"}},
        {Doc::Template, "CycleA", {"/template: ", "template cycle: CycleA -> CycleB -> CycleA"}},
        {Doc::Template, "Escape", {"broken/resources/Escape.json: /children/0/template: ", "leaves the content root"}},
        {Doc::Template, "OddKey", {"broken/resources/OddKey.json: /we~1ird~0: ", "unknown key 'we/ird~'"}},
        {Doc::Template, "RootCount", {"broken/resources/RootCount.json: /count: ", "not on the template's root"}},
        {Doc::Template,
         "NoSuchIndex",
         {"broken/resources/NoSuchIndex.json: /components/0/index: ", "no TestBox at index 1", "has 1"}},
        {Doc::Template,
         "UsesBroken",
         {"broken/resources/UsesBroken.json: /children/0/template: ", "template 'UnknownType' cannot be used",
          "NoSuchThing"}},
        {Doc::Template, "NoName", {"broken/resources/NoName.json: ", "an object needs a \"name\""}},
        {Doc::Template,
         "WithNoChild",
         {"broken/resources/WithNoChild.json: /children/0/with/Nope~1Deeper: ", "no object 'Nope' below 'Base'",
          "(it has no children)"}},
        {Doc::Template,
         "WithNoComponent",
         {"broken/resources/WithNoComponent.json: /with/:TestMover: ", "'Base' has no TestMover to override",
          "(it has TestBox)"}},
        {Doc::Template,
         "WithBadField",
         {"broken/resources/WithBadField.json: /with/.:TestBox/sise: ",
          "unknown field 'sise' of component type 'TestBox'"}},
        {Doc::Template,
         "WithTemplate",
         {"broken/resources/WithTemplate.json: /with/./template: ", "cannot change the template"}},
        {Doc::Template, "EachCount", {"broken/resources/EachCount.json: /children/0/count: ", "cannot be combined"}},
        {Doc::Template, "EachNoName", {"broken/resources/EachNoName.json: /children/0/each/1: ", "has no name"}},
        {Doc::Template,
         "EachNotArray",
         {"broken/resources/EachNotArray.json: /children/0/each: ", "expected an array of overrides"}},
        {Doc::Template,
         "AsAdds",
         {"broken/resources/AsAdds.json: /components/0/as: ", "there is no TestBox to change"}},
        {Doc::Template,
         "AsLosesField",
         {"broken/resources/AsLosesField.json: /with/:TestMover/as: ", "'TestBox' has no float field 'speed'",
          "broken/resources/Mover.json sets at /components/0/speed"}},
        {Doc::Template,
         "AsUnknown",
         {"broken/resources/AsUnknown.json: /components/0/as: ", "unknown component type 'NoSuchMover'"}},
        {Doc::Template, "EachOnRoot", {"broken/resources/EachOnRoot.json: /each: ", "not on a template's root"}},
    };
    return cases;
}

// The fragments may appear in any order, and an empty list would match every message.
bool HasAll(const std::string& message, const std::vector<std::string>& fragments) {
    return std::all_of(fragments.begin(), fragments.end(),
                       [&](const std::string& f) { return message.find(f) != std::string::npos; });
}

// Puts one problem on each line, so a single search covers the full report and a failing check can
// print it.
std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

}  // namespace

// Runs the cases through one library, so an earlier failure must not spoil a later lookup. Failure
// shows in two ways: a false or null result, and an error text that holds the fragments of the
// case.
TEST(ContentErrors, EachBrokenFileNamesFilePointerAndReason) {
    engine::ContentLibrary lib(Fixture("broken"));
    for (const BrokenCase& c : BrokenCases()) {
        std::string error;
        if (c.doc == Doc::Scene) {
            engine::PreparedScene scene;
            EXPECT_FALSE(lib.PrepareScene(c.name, scene, error)) << c.name;
            // A scene that fails half-way must not hand over the objects it had already built.
            EXPECT_TRUE(scene.roots.empty()) << c.name;
        } else {
            EXPECT_EQ(lib.Instantiate(c.name, error), nullptr) << c.name;
        }
        EXPECT_TRUE(HasAll(error, c.fragments)) << c.name << " gave: " << error;
        // A second attempt comes from the cache and says the same.
        std::string again;
        // Only templates are asked for twice. The second text must equal the first in full, not
        // just contain the fragments, so a remembered failure keeps its whole message.
        if (c.doc == Doc::Template) {
            lib.Instantiate(c.name, again);
            EXPECT_EQ(again, error) << c.name;
        }
    }
}

// Takes the same table as the test above, but each case must be found inside a single entry of the
// report. Fragments scattered over several problems do not count.
TEST(ContentErrors, ValidateAllReportsEveryProblemOnce) {
    engine::ContentLibrary lib(Fixture("broken"));
    const std::vector<std::string> problems = lib.ValidateAll();
    const std::string all = Join(problems);
    for (const BrokenCase& c : BrokenCases())
        EXPECT_TRUE(
            std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return HasAll(p, c.fragments); }))
            << c.name << " missing from:\n"
            << all;
    // Both problems of one file, not just the first.
    EXPECT_NE(all.find("TwoProblems.json: /components/0/type: unknown component type 'Nothing'"), std::string::npos)
        << all;
    // This second entry of the same file proves that checking goes on after the first bad
    // component.
    EXPECT_NE(all.find("TwoProblems.json: /components/1/nope: unknown field 'nope'"), std::string::npos) << all;
    // Scene files outside the build list are checked too, and so are the text tables.
    EXPECT_NE(all.find("broken/scenes/Unlisted.json: /objects/0/components/0/hp: expected an integer"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("broken/texts/Broken.xml: offset"), std::string::npos) << all;
    // Well-formed files raise no false alarms, and nothing is listed twice (UsesBadValue meets
    // the broken value of BadValue twice, and validation builds BadValue itself too).
    EXPECT_EQ(all.find("Fine.json"), std::string::npos) << all;
    EXPECT_EQ(all.find("Base.json"), std::string::npos) << all;
    // The colon matters: the AsLosesField message mentions Mover.json as the place where a field
    // is set, without a colon after the name. Searching for the bare file name would take that for
    // a false alarm.
    EXPECT_EQ(all.find("Mover.json:"), std::string::npos) << all;
    // adjacent_find compares neighbours only, so the copy is sorted first to bring equal messages
    // together.
    std::vector<std::string> sorted = problems;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << all;
}

// Comparing with an empty list, instead of testing for emptiness, makes a failure print the
// unexpected problems.
TEST(ContentErrors, GoodContentValidatesClean) {
    engine::ContentLibrary lib(Fixture("good"));
    EXPECT_EQ(lib.ValidateAll(), std::vector<std::string>{});
}

// The constructor has to survive a folder that does not exist and keep the reason for
// BuildListError. Later calls then fail one by one with their own messages, and validation sums
// the situation up in a single problem.
TEST(ContentErrors, MissingContentFolderIsReportedNotFatal) {
    engine::ContentLibrary lib(Fixture("nowhere"));
    EXPECT_NE(lib.BuildListError().find("nowhere/build.json: the file does not exist"), std::string::npos)
        << lib.BuildListError();
    EXPECT_TRUE(lib.BuildList().empty());
    std::string error;
    EXPECT_EQ(lib.Instantiate("Bullets/Bullet", error), nullptr);
    EXPECT_NE(error.find("no template 'Bullets/Bullet'"), std::string::npos) << error;
    const auto problems = lib.ValidateAll();
    // This is an ASSERT because the next line indexes the list, which would be out of bounds if it
    // were empty.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("does not exist"), std::string::npos);
}

// Covers three separate failures: text that does not parse, a path that is refused and a file that
// is absent. Parse errors are located by offset as well as line and column, since XML has no JSON
// pointer.
TEST(ContentErrors, BrokenTextNamesFileOffsetAndReason) {
    engine::ContentLibrary lib(Fixture("broken"));
    pugi::xml_document doc;
    std::string error;
    EXPECT_FALSE(lib.LoadText("Broken", doc, error));
    EXPECT_TRUE(HasAll(error, {"broken/texts/Broken.xml: offset ", "(line 2, column ", "mismatch"})) << error;
    // This path climbs out of the content root to a table that the good fixture does have. The
    // answer must therefore be a refusal and not a missing file.
    EXPECT_FALSE(lib.LoadText("../good/texts/English", doc, error));
    EXPECT_NE(error.find("refused"), std::string::npos) << error;
    EXPECT_FALSE(lib.LoadText("Absent", doc, error));
    EXPECT_NE(error.find("broken/texts/Absent.xml: the file does not exist"), std::string::npos) << error;
}

// Brings up a working scene first, so there is something to lose, then tries three loads that must
// fail for different reasons. The library is declared before the engine that keeps a pointer to
// it; locals are destroyed in reverse order, so it outlives the engine.
TEST(ContentErrors, FailedSceneLoadThrowsNamingTheFileAndKeepsTheCurrentScene) {
    engine::ContentLibrary lib(Fixture("broken"));
    engine::Engine e;
    e.SetContent(&lib);
    engine::SceneManager::LoadScene("Fine");
    e.Step(1.0 / 60.0);
    ASSERT_EQ(engine::SceneManager::ActiveSceneName(), "Fine");

    struct Case {
        const char* scene;
        const char* fragment;
    };
    // Unlisted exists as a file and is checked by ValidateAll, but loading goes by the build list
    // and rejects it. The other two are stopped by their contents.
    for (const Case& c : {Case{"WrongType", "broken/scenes/WrongType.json: /objects/0/"},
                          Case{"Unlisted", "not in the build list (broken/build.json)"},
                          Case{"Syntax", "broken/scenes/Syntax.json:3:"}}) {
        try {
            engine::SceneManager::LoadScene(c.scene);
            // Reached only if nothing was thrown. ADD_FAILURE records the failure without leaving
            // the loop, so the remaining cases still run.
            ADD_FAILURE() << c.scene << " loaded";
        } catch (const engine::SceneLoadError& error) {
            EXPECT_NE(std::string(error.what()).find(c.fragment), std::string::npos) << error.what();
        }
    }
    // Stepping once more shows that the failed requests left nothing pending that could replace
    // the scene on the next frame.
    e.Step(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Fine");
    // Finding an object by path shows that the scene's contents survived too, not only its name.
    EXPECT_TRUE(engine::FindPath("Lonely"));
}
