// Well-formed content: templates and their overrides, references, copies, caching and scene loading.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "ContentTestSupport.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"

using namespace testing_content;
using engine::GameObject;

namespace {

// Records a failure with the library's message but still returns the null pointer, because an
// EXPECT does not stop the test. Callers therefore assert the result before using it. The caller
// owns the returned tree.
std::unique_ptr<GameObject> Make(engine::ContentLibrary& lib, std::string_view path) {
    std::string error;
    auto object = lib.Instantiate(path, error);
    EXPECT_TRUE(object) << error;
    return object;
}

// Lists the boxes in component order, which the tests use to tell the first box from the second.
std::vector<TestBox*> Boxes(const GameObject& o) { return o.GetComponents<TestBox>(); }

}  // namespace

// Compares one template with its fixture field by field. The references are the interesting part:
// root and child point at each other, so resolving them needs the whole tree to exist first.
TEST(ContentTemplates, TemplateBuildsItsTreeWithFieldsAndInnerReferences) {
    engine::ContentLibrary lib(Fixture("good"));
    auto bullet = Make(lib, "Bullets/Bullet");
    ASSERT_TRUE(bullet);
    EXPECT_EQ(bullet->Name(), "Bullet");
    EXPECT_EQ(bullet->Tag(), "Bullet");
    EXPECT_EQ(bullet->Layer(), "Bullets");
    EXPECT_EQ(bullet->LocalPosition(), (engine::Vec3{0, 1, 2}));
    EXPECT_EQ(bullet->LocalScale(), (engine::Vec3{0.5f, 0.5f, 0.5f}));
    // An instantiated template is a detached tree. It becomes live only when a scene or Spawn
    // takes it in.
    EXPECT_FALSE(bullet->Live());

    auto* mover = bullet->GetComponent<TestMover>();
    ASSERT_TRUE(mover);
    EXPECT_EQ(mover->speed, 70);
    EXPECT_EQ(mover->label, "bullet");
    GameObject* trail = bullet->Find("Trail");
    ASSERT_TRUE(trail);
    EXPECT_EQ(mover->target.Get(), trail);
    // "." in a template is the template's root.
    EXPECT_EQ(trail->GetComponent<TestMover>()->target.Get(), bullet.get());
    ASSERT_EQ(Boxes(*bullet).size(), 2u);
    EXPECT_EQ(Boxes(*bullet)[1]->size, (engine::Vec2{1, 1}));
}

// FastBullet extends Bullet, so the checks come in pairs: what the extension sets must have
// changed, and what it leaves out must still have the value of the base.
TEST(ContentTemplates, ExtensionOverridesFieldsComponentsAndChildren) {
    engine::ContentLibrary lib(Fixture("good"));
    auto fast = Make(lib, "Bullets/FastBullet");
    ASSERT_TRUE(fast);
    EXPECT_EQ(fast->Name(), "FastBullet");
    EXPECT_EQ(fast->Tag(), "Bullet");  // kept from the base
    EXPECT_EQ(fast->LocalScale().x, 0.5f);

    // The TestMover entry overrode the base's one instead of adding a second.
    ASSERT_EQ(fast->GetComponents<TestMover>().size(), 1u);
    // Speed goes from 70 to 120 while the label stays, so an override merges field by field and
    // does not replace the component.
    auto* mover = fast->GetComponent<TestMover>();
    EXPECT_EQ(mover->speed, 120);
    EXPECT_EQ(mover->label, "bullet");
    // "index": 1 overrode the second box only.
    ASSERT_EQ(Boxes(*fast).size(), 2u);
    EXPECT_EQ(Boxes(*fast)[0]->size, (engine::Vec2{0.2f, 1.2f}));
    EXPECT_EQ(Boxes(*fast)[1]->size, (engine::Vec2{2, 2}));
    // An entry of a type the base lacks is added; "" names the root.
    auto* gun = fast->GetComponent<TestGun>();
    ASSERT_TRUE(gun);
    // The owner field refers to a component, not an object, so the path to the root has to end at
    // the root's mover.
    EXPECT_EQ(gun->owner.Get(), mover);

    // "Trail" merged into the base's child, "Glow" was appended.
    ASSERT_EQ(fast->ChildCount(), 2u);
    GameObject* trail = fast->Child(0);
    EXPECT_EQ(trail->Name(), "Trail");
    EXPECT_FALSE(trail->ActiveSelf());
    EXPECT_EQ(trail->LocalPosition().y, -0.5f);
    EXPECT_EQ(trail->GetComponent<TestMover>()->label, "trail");
    // The reference comes from the base template but must point at the merged child of this tree,
    // the same object that the appended Glow refers to.
    EXPECT_EQ(mover->target.Get(), trail);
    EXPECT_EQ(fast->Child(1)->Name(), "Glow");
    EXPECT_EQ(fast->Child(1)->GetComponent<TestMover>()->target.Get(), trail);
}

// Three copies of one child share the name Bullet, so a lookup by name from the pool could land on
// the wrong one. Each mover has to point at the Trail below its own bullet.
TEST(ContentTemplates, CountMakesCopiesThatEachResolveTheirOwnReferences) {
    engine::ContentLibrary lib(Fixture("good"));
    auto pool = Make(lib, "Bullets/BulletPool");
    ASSERT_TRUE(pool);
    ASSERT_EQ(pool->ChildCount(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        GameObject* bullet = pool->Child(i);
        EXPECT_EQ(bullet->Name(), "Bullet");
        EXPECT_EQ(bullet->GetComponent<TestMover>()->target.Get(), bullet->Find("Trail")) << i;
    }
}

// One row template is used three times, with overrides for each item. The table holds what every
// row should end up with, including the values an item leaves alone: label ? is the template's
// own, and price 5 is shared by the last two rows.
TEST(ContentTemplates, EachAndWithMakeOneRowTemplateIntoNamedRowsWithTheirOwnValues) {
    engine::ContentLibrary lib(Fixture("good"));
    auto rows = Make(lib, "Shop/Rows");
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->ChildCount(), 3u);
    struct Expected {
        const char* name;
        float y;
        const char* labelName;
        const char* label;
        int price;
    };
    // Armor renames its Label child to Caption, so references and overrides written for the old
    // name are put to the test.
    const Expected expected[] = {{"MainGun", 3, "Label", "MAIN GUN", 100},
                                 {"WingGun", 2, "Label", "WING GUN", 5},
                                 {"Armor", 1, "Caption", "?", 5}};
    for (std::size_t i = 0; i < 3; ++i) {
        const Expected& e = expected[i];
        GameObject* row = rows->Child(i);
        EXPECT_EQ(row->Name(), e.name);
        EXPECT_EQ(row->LocalPosition().y, e.y) << e.name;
        ASSERT_EQ(Boxes(*row).size(), 1u) << e.name;  // overridden, not added
        GameObject* label = row->Find(e.labelName);
        GameObject* price = row->Find("Buy/Price");
        ASSERT_TRUE(label && price) << e.name;
        EXPECT_EQ(label->GetComponent<TestMover>()->label, e.label) << e.name;
        // The template's "." is each row's own root.
        EXPECT_EQ(label->GetComponent<TestMover>()->target.Get(), row) << e.name;
        EXPECT_EQ(price->GetComponent<TestMover>()->hp, e.price) << e.name;
        // The template's "Label" resolves in each row; the renamed one is reached by the path
        // the using document wrote ("Armor/Caption", from its own root).
        EXPECT_EQ(price->GetComponent<TestMover>()->target.Get(), label) << e.name;
    }
    // Only the caption of Armor was switched off; the label of another row must not be affected.
    EXPECT_FALSE(rows->Find("Armor/Caption")->ActiveSelf());
    EXPECT_TRUE(rows->Find("MainGun/Label")->ActiveSelf());

    // Overrides changed the copies, never the template they came from.
    auto row = Make(lib, "Shop/Row");
    // A fresh row is built after the overridden ones. If overrides had been written into the
    // cached template, MAIN GUN or 100 would show up here.
    ASSERT_TRUE(row && row->Find("Label") && row->Find("Buy/Price"));
    EXPECT_EQ(row->Find("Label")->GetComponent<TestMover>()->label, "?");
    EXPECT_EQ(row->Find("Buy/Price")->GetComponent<TestMover>()->hp, 0);
}

// Changing a component's type must keep its place, its fields and the references to it. Both the
// root's mover and the one on Trail are changed, so references are checked in both directions.
TEST(ContentTemplates, AsChangesATemplatesComponentTypeKeepingItsFieldsAndReferences) {
    engine::ContentLibrary lib(Fixture("good"));
    auto fast = Make(lib, "Bullets/Retyped");
    ASSERT_TRUE(fast);
    GameObject* trail = fast->Find("Trail");
    ASSERT_TRUE(trail);
    for (GameObject* o : {fast.get(), trail}) {
        // Asking for the base type counts all components: one on Trail, and a mover plus two boxes
        // on the root. A mover that was added instead of changed would raise these totals.
        ASSERT_EQ(o->GetComponents<engine::Component>().size(), o == trail ? 1u : 3u) << o->Name();
        ASSERT_NE(o->GetComponent<TestFastMover>(), nullptr) << o->Name();  // changed, not added
        // The lookup also finds derived types, so the changed mover counts as a TestMover. Exactly
        // one means the old component is gone.
        EXPECT_EQ(o->GetComponents<TestMover>().size(), 1u) << o->Name();
    }
    auto* mover = fast->GetComponent<TestFastMover>();
    EXPECT_EQ(fast->GetComponents<engine::Component>()[0], mover);  // in the template's place
    EXPECT_EQ(mover->speed, 70);                                    // set by the template
    EXPECT_EQ(mover->boost, 2);                                     // a field of the new type
    EXPECT_EQ(mover->target.Get(), trail);
    EXPECT_EQ(trail->GetComponent<TestFastMover>()->label, "fast trail");
    EXPECT_EQ(trail->GetComponent<TestFastMover>()->target.Get(), fast.get());
}

// DocumentsParsed counts files, not builds. A thousand pools need two documents, and preparing a
// scene twice adds just one more, although that scene uses templates as well.
TEST(ContentTemplates, EachFileIsParsedOnceHoweverOftenItIsBuilt) {
    engine::ContentLibrary lib(Fixture("good"));
    std::vector<std::unique_ptr<GameObject>> copies;
    std::string error;
    for (int i = 0; i < 1000; ++i) copies.push_back(lib.Instantiate("Bullets/BulletPool", error));
    EXPECT_EQ(lib.DocumentsParsed(), 2u);  // the pool and the bullet it uses
    // Copies are independent objects, not shared state.
    copies[0]->Child(0)->GetComponent<TestMover>()->speed = 1;
    // The first copy was set to 1. The second still has 70 from the template, so building from the
    // cache makes new components.
    EXPECT_EQ(copies[1]->Child(0)->GetComponent<TestMover>()->speed, 70);

    engine::PreparedScene first, second;
    ASSERT_TRUE(lib.PrepareScene("Woods", first, error)) << error;
    ASSERT_TRUE(lib.PrepareScene("Woods", second, error)) << error;
    EXPECT_EQ(lib.DocumentsParsed(), 3u);  // only the scene is new
}

// Checks how a content path and a kind become a file below the root, without opening it. The kind
// chooses the folder and the default extension; a path that brings its own extension keeps it, and
// the File kind is used as written.
TEST(ContentTemplates, HasResourceAndResourceFiles) {
    engine::ContentLibrary lib(Fixture("good"));
    EXPECT_TRUE(lib.HasResource("Bullets/Bullet"));
    EXPECT_FALSE(lib.HasResource("Bullets/Missile"));
    // The file exists if the path is followed, but the path leaves the content root, so the answer
    // is no.
    EXPECT_FALSE(lib.HasResource("../good/resources/Bullets/Bullet"));

    struct Case {
        const char* path;
        engine::ResourceKind kind;
        const char* relative;  // null: refused
    };
    // The refused rows cover parent steps at the start and in the middle, absolute paths, a drive
    // letter, a backslash, an empty segment and an empty path. The refusal holds on all platforms,
    // including those where a backslash or C: would be an ordinary file name.
    const Case cases[] = {
        {"plane/body", engine::ResourceKind::Sprite, "sprites/plane/body.svg"},
        {"plane/body.png", engine::ResourceKind::Sprite, "sprites/plane/body.png"},
        {"FireBullet", engine::ResourceKind::Sound, "sounds/FireBullet.json"},
        {"Music/Woods.ogg", engine::ResourceKind::Sound, "sounds/Music/Woods.ogg"},
        {"English", engine::ResourceKind::Text, "texts/English.xml"},
        {"sprites/plane/body.svg", engine::ResourceKind::File, "sprites/plane/body.svg"},
        {"../secret", engine::ResourceKind::Sprite, nullptr},
        {"plane/../../secret", engine::ResourceKind::Sound, nullptr},
        {"/etc/passwd", engine::ResourceKind::File, nullptr},
        {"C:/x", engine::ResourceKind::File, nullptr},
        {"plane\\body", engine::ResourceKind::Sprite, nullptr},
        {"plane//body", engine::ResourceKind::Sprite, nullptr},
        {"", engine::ResourceKind::Template, nullptr},
    };
    for (const Case& c : cases) {
        std::string error;
        auto file = lib.ResourceFile(c.path, c.kind, error);
        if (c.relative) {
            ASSERT_TRUE(file) << c.path << ": " << error;
            EXPECT_EQ(*file, lib.Root() / c.relative) << c.path;
        } else {
            EXPECT_FALSE(file) << c.path;
            EXPECT_NE(error.find("refused"), std::string::npos) << c.path << ": " << error;
        }
    }
}

TEST(ContentTexts, LoadsTextTablesKeepingSpaceOnlyTexts) {
    engine::ContentLibrary lib(Fixture("good"));
    pugi::xml_document doc;
    std::string error;
    ASSERT_TRUE(lib.LoadText("English", doc, error)) << error;
    EXPECT_STREQ(doc.child("texts").find_child_by_attribute("text", "name", "Play").text().get(), "Play");
    // XML parsers commonly drop text made only of white space. This entry is a single space and
    // must come through, or the text would read as empty.
    EXPECT_STREQ(doc.child("texts").find_child_by_attribute("text", "name", "Space").text().get(), " ");
}

// ---------------------------------------------------------------------------- scene loading

class ContentScene : public ::testing::Test {
protected:
    // The engine gets a pointer to the library, not a copy. Members are destroyed in reverse
    // order, so lib has to stay declared before engine to outlive it.
    ContentScene() : lib(Fixture("good")) { engine.SetContent(&lib); }
    engine::ContentLibrary lib;
    engine::Engine engine;
};

// The AtAwake fields are copies that the test component takes when it wakes. Comparing them with
// the final values proves the order: fields and references are in place before Awake runs, not
// filled in afterwards.
TEST_F(ContentScene, LoadSceneGivesLiveObjectsAwakeAfterFieldsAndReferences) {
    engine::SceneManager::LoadScene("Woods");
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Woods");
    EXPECT_EQ(engine::SceneManager::ActiveSceneIndex(), 1);

    GameObject* holder = engine::FindPath("PlaneHolder");
    ASSERT_TRUE(holder);
    EXPECT_TRUE(holder->Live());
    EXPECT_EQ(holder->Tag(), "Player");
    EXPECT_EQ(holder->LocalPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(holder->LocalEulerAngles(), (engine::Vec3{0, 0, 90}));
    EXPECT_EQ(holder->LocalScale(), (engine::Vec3{2, 2, 1}));

    GameObject* plane = engine::FindPath("PlaneHolder/Plane");
    GameObject* enemy = engine::FindPath("Enemies/Enemy");
    GameObject* enemyTrail = engine::FindPath("Enemies/Enemy/Trail");
    ASSERT_TRUE(plane && enemy && enemyTrail);
    auto* planeMover = plane->GetComponent<TestMover>();
    EXPECT_TRUE(planeMover->awoken);
    EXPECT_EQ(planeMover->speedAtAwake, 5);
    // The plane comes before the enemy's trail in this chain of references, yet its target is
    // already set when it wakes. The whole scene must therefore be built and linked before the
    // first object wakes.
    EXPECT_EQ(planeMover->targetAtAwake, enemyTrail);
    EXPECT_EQ(engine::FindPath("PlaneHolder/Plane/GunsHolder")->GetComponent<TestGun>()->owner.Get(), planeMover);

    // The template's own reference ("Trail") is resolved against its instance; the override
    // written in the scene is resolved against the scene.
    auto* enemyMover = enemy->GetComponent<TestMover>();
    EXPECT_EQ(enemyMover->label, "enemy");
    EXPECT_EQ(enemyMover->speed, 70);
    EXPECT_EQ(enemyMover->targetAtAwake, enemyTrail);
    // The trail's reference was overridden in the scene, so it leads out of the template instance
    // to the plane.
    EXPECT_EQ(enemyTrail->GetComponent<TestMover>()->targetAtAwake, plane);

    EXPECT_EQ(engine::FindPath("Pool")->ChildCount(), 3u);

    GameObject* hidden = engine::FindPath("Hidden");
    ASSERT_TRUE(hidden);
    EXPECT_FALSE(hidden->ActiveSelf());
    EXPECT_FALSE(hidden->GetComponent<TestMover>()->Enabled());
    EXPECT_FALSE(hidden->GetComponent<TestMover>()->awoken);  // inactive objects wait
}

// Two scene roots come from one template. Each bullet's own reference stays inside its instance,
// while the override for its trail names an object elsewhere in the scene, so both must end at the
// same plane.
TEST_F(ContentScene, SceneRootsMadeByEachResolveSceneWrittenOverridesAgainstTheScene) {
    engine::SceneManager::LoadScene("Woods");
    engine.Step(1.0 / 60.0);
    GameObject* plane = engine::FindPath("PlaneHolder/Plane");
    ASSERT_TRUE(plane);
    for (const char* name : {"Left", "Right"}) {
        GameObject* bullet = engine::FindPath(name);
        ASSERT_TRUE(bullet) << name;
        EXPECT_EQ(bullet->GetComponent<TestMover>()->target.Get(), bullet->Find("Trail")) << name;
        EXPECT_EQ(bullet->Find("Trail")->GetComponent<TestMover>()->target.Get(), plane) << name;
    }
    // These checks separate the sources of a value: position x comes from the item, scale 0.5 from
    // the template where the item is silent, and scale 1 from the item that sets it.
    EXPECT_EQ(engine::FindPath("Left")->LocalPosition().x, -1);
    EXPECT_EQ(engine::FindPath("Left")->LocalScale().x, 0.5f);  // the template's
    EXPECT_EQ(engine::FindPath("Right")->LocalScale().x, 1);    // the item's
}

// Index 0 is the first entry of the build list, and Woods, loaded by name in the other tests, is
// index 1. Spawning then adds a template to the running scene.
TEST_F(ContentScene, LoadByBuildIndexAndSpawnTemplates) {
    engine::SceneManager::LoadScene(0);
    engine.Step(1.0 / 60.0);
    EXPECT_EQ(engine::SceneManager::ActiveSceneName(), "Start");
    EXPECT_EQ(engine::SceneManager::SceneCountInBuild(), 2);

    GameObject* bullet = engine::Spawn("Bullets/Bullet", {5, 6, 0}, {0, 0, 0});
    ASSERT_TRUE(bullet);
    EXPECT_TRUE(bullet->Live());
    EXPECT_EQ(bullet->Position(), (engine::Vec3{5, 6, 0}));
    // No engine step runs between Spawn and this check, so waking happens inside the call, with
    // the references already resolved.
    EXPECT_TRUE(bullet->GetComponent<TestMover>()->awoken);
    EXPECT_EQ(bullet->GetComponent<TestMover>()->targetAtAwake, bullet->Find("Trail"));
    // An unknown template gives a null pointer and does not throw, unlike a failed scene load.
    EXPECT_EQ(engine::Spawn("Bullets/Missile"), nullptr);
}
