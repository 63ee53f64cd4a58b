// Finding objects, transforms and messages.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Scene.h"
#include "engine/core/Spawn.h"

using namespace testing_core;
using engine::GameObject;
using engine::Vec3;

namespace {
// Compares with a tolerance because turning by 90 degrees goes through float arithmetic and gives
// results a little off the round numbers.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(ObjectTree, FindByPathRelativeAndFromSceneRoot) {
    EngineFixture f;
    GameObject* plane = GameObject::Create("Plane");
    GameObject* guns = GameObject::Create("GunsHolder", plane);
    GameObject* main = GameObject::Create("MainGuns", guns);
    GameObject* level1 = GameObject::Create("Level1", main);
    level1->SetActive(false);
    EXPECT_EQ(plane->Find("GunsHolder/MainGuns/Level1"), level1);  // inactive objects are found by path
    // ".." steps up to the parent, so this path goes down to MainGuns, back to GunsHolder and down
    // again.
    EXPECT_EQ(guns->Find("MainGuns/../MainGuns/Level1"), level1);
    EXPECT_EQ(engine::FindPath("Plane/GunsHolder/MainGuns"), main);
    // A leading slash makes no difference here: both forms start at the roots of the scene.
    EXPECT_EQ(engine::FindPath("/Plane/GunsHolder"), guns);
    EXPECT_EQ(plane->Find("GunsHolder/Nope"), nullptr);
    EXPECT_EQ(engine::FindObject("Level1"), nullptr);  // find by name sees active objects only
    EXPECT_EQ(engine::FindObject("MainGuns"), main);
    EXPECT_EQ(level1->Path(), "Plane/GunsHolder/MainGuns/Level1");
}

TEST(ObjectTree, WorldTransformFollowsParents) {
    EngineFixture f;
    GameObject* rig = GameObject::Create("Rig");
    GameObject* cam = GameObject::Create("Camera", rig);
    rig->SetLocalPosition({0, 10, 0});
    rig->SetLocalEulerAngles({0, 0, 90});
    rig->SetLocalScale({2, 2, 1});
    cam->SetLocalPosition({1, 0, -5});
    ExpectNear(cam->Position(), {0, 12, -5});  // (1,0) scaled by 2, turned a quarter, moved up 10
    ExpectNear(cam->EulerAngles(), {0, 0, 90});
    cam->SetPosition({3, 10, 0});
    // The way back from world to local: the offset from the rig is (3,0), turned back a quarter it
    // is (0,-3), and divided by the scale of 2 it is (0,-1.5).
    ExpectNear(cam->LocalPosition(), {0, -1.5f, 0});
    ExpectNear(rig->InverseTransformPoint(cam->Position()), cam->LocalPosition());
    // Re-parenting keeps the world position by default.
    cam->SetParent(nullptr);
    ExpectNear(cam->Position(), {3, 10, 0});
    rig->Translate({0, 1, 0});  // along its own up, which points to -x
    // The step is turned with the rig but not scaled: from (0,10,0) it moves 1 to the left, not 2,
    // although the rig's scale is 2.
    ExpectNear(rig->Position(), {-1, 10, 0});
}

TEST(ObjectTree, MessagesReachEveryReceiverAndAreIgnoredWithoutOne) {
    EngineFixture f;
    GameObject* o = GameObject::Create("o");
    auto* a = o->AddComponent<Recorder>();
    auto* b = o->AddComponent<Recorder>();
    a->label = "a";
    b->label = "b";
    Journal().clear();
    // The result is the number of components that took the message, and they get it in the order
    // they were added. No receiver gives 0 and is not an error.
    EXPECT_EQ(o->SendMessage("Ping"), 2);
    EXPECT_EQ(o->SendMessage("Count", 3), 2);
    // The fraction is cut off, not rounded: 2.9 arrives as 2, which the journal shows as "Count2".
    EXPECT_EQ(o->SendMessage("Count", 2.9f), 2);  // a float converts to the int argument
    EXPECT_EQ(o->SendMessage("NothingHasThis"), 0);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a.Ping", "b.Ping", "a.Count3", "b.Count3", "a.Count2", "b.Count2"}));
    GameObject* bare = GameObject::Create("bare");
    EXPECT_EQ(bare->SendMessage("Ping"), 0);
}

TEST(ObjectTree, InstanceFindsTheSceneSingleAgainAfterALoad) {
    EngineFixture f;
    auto* first = GameObject::Create("m")->AddComponent<Recorder>();
    EXPECT_EQ(engine::Instance<Recorder>(), first);
    f.engine.NewEmptyScene("Other");
    // The lookup must not hand out the component of the scene that is gone. After the load, first
    // points to a destroyed object and must not be used again.
    EXPECT_EQ(engine::Instance<Recorder>(), nullptr);
    auto* second = GameObject::Create("m")->AddComponent<Recorder>();
    EXPECT_EQ(engine::Instance<Recorder>(), second);
}

TEST(ObjectTree, RemovedComponentIsGoneAtFrameEnd) {
    EngineFixture f;
    GameObject* o = GameObject::Create("o");
    auto* r = o->AddComponent<Recorder>();
    f.Frames(1);
    // The Ref is taken before Destroy, because the plain pointer r dangles once the frame has
    // ended. Only the Ref can be asked afterwards.
    engine::Ref<Recorder> ref(r);
    engine::Destroy(r);
    f.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(o->GetComponent<Recorder>(), nullptr);
    // Only the component goes; the object itself lives on and can still be asked for its
    // components.
    EXPECT_EQ(o->ComponentCount(), 0u);
}
