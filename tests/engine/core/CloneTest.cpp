// Copies of live objects: the tree, the registered fields, and references mapped into the copy.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Clone.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"

using namespace testing_core;
using engine::GameObject;

namespace {

class Marker : public engine::Component {
public:
    int value = 0;
    std::vector<int> kinds;
    engine::Ref<GameObject> target;  // inside or outside the copied tree
    int awakeSawValue = -1;          // what the copy saw as it woke
    int notRegistered = 0;           // live state: never copied

protected:
    // The three possible values tell the cases apart on a copy: 7 means the fields were set before
    // Awake, 0 means Awake ran too early, -1 means it never ran. The field is not registered, so
    // the original's value can't be carried over and hide a wrong order.
    void Awake() override { awakeSawValue = value; }
};

const engine::Register<Marker> kMarker = engine::Register<Marker>("CloneMarker")
                                             .Field("value", &Marker::value)
                                             .Field("kinds", &Marker::kinds)
                                             .Field("target", &Marker::target);

TEST(Clone, CopiesTheTreeItsFieldsAndMapsInnerReferences) {
    EngineFixture f;
    GameObject* outside = GameObject::Create("Outside");
    GameObject* pool = GameObject::Create("Pool");
    pool->SetPosition({5, 0, 0});
    GameObject* piece = GameObject::Create("Piece", pool);
    // Under the pool at (5,0,0) this puts the piece at (6,2,3) in the world. A copy that took only
    // the local position would lie at (1,2,3) as a root, so the Position check below tells the two
    // apart.
    piece->SetLocalPosition({1, 2, 3});
    piece->SetTag("Enemy");
    GameObject* snap = GameObject::Create("SnapObject", piece);
    snap->SetLocalPosition({0, 32, 0});
    // Created after SnapObject, so it is Child(1) in the checks below. It is inactive to show that
    // the copy keeps the flag and does not skip such children.
    GameObject* hidden = GameObject::Create("Hidden", piece);
    hidden->SetActive(false);
    auto* m = piece->AddComponent<Marker>();
    m->value = 7;
    m->kinds = {0, 3, 5};
    m->target.Reset(snap);
    m->notRegistered = 99;
    auto* far = snap->AddComponent<Marker>();
    far->target.Reset(outside);

    GameObject* copy = engine::Clone(*piece);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), nullptr) << "a root of the scene";
    EXPECT_EQ(copy->Name(), "Piece");
    EXPECT_EQ(copy->Tag(), "Enemy");
    EXPECT_EQ(copy->Position(), piece->Position()) << "where the original lies in the world";
    ASSERT_EQ(copy->ChildCount(), 2u);
    EXPECT_FALSE(copy->Child(1)->ActiveSelf());
    EXPECT_EQ(copy->Child(0)->LocalPosition(), (engine::Vec3{0, 32, 0}));

    auto* cm = copy->GetComponent<Marker>();
    ASSERT_NE(cm, nullptr);
    EXPECT_EQ(cm->value, 7);
    EXPECT_EQ(cm->kinds, (std::vector<int>{0, 3, 5}));
    EXPECT_EQ(cm->awakeSawValue, 7) << "fields are set before the copy wakes";
    EXPECT_EQ(cm->notRegistered, 0);
    EXPECT_EQ(cm->target.Get(), copy->Child(0)) << "a reference inside the tree points into the copy";
    EXPECT_EQ(copy->Child(0)->GetComponent<Marker>()->target.Get(), outside) << "one outside stays";

    cm->value = 1;
    EXPECT_EQ(m->value, 7) << "the copy is its own";
}

TEST(Clone, GoesUnderAGivenParentKeepingItsWorldPlace) {
    EngineFixture f;
    GameObject* piece = GameObject::Create("Piece");
    piece->SetPosition({3, 4, 0});
    GameObject* parent = GameObject::Create("Parent");
    parent->SetPosition({1, 1, 0});
    // With the parent at (1,1,0) the copy needs a local position of (2,3,0) to stay at (3,4,0).
    // Taking over the local position unchanged would put it at (4,5,0).
    GameObject* copy = engine::Clone(*piece, parent);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Position(), (engine::Vec3{3, 4, 0}));
}

}  // namespace
