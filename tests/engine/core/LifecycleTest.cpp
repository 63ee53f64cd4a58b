// The frame order and the lifecycle promises of the object model.
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Scene.h"

using namespace testing_core;
using engine::GameObject;

namespace {
// The names given to Op are what Invoke, StartRoutine and SendMessage look up, so a test that uses
// another method by name needs an entry here too.
const engine::Register<Recorder> kRecorder = engine::Register<Recorder>("Recorder")
                                                 .Field("label", &Recorder::label)
                                                 .Op("Ping", &Recorder::Ping)
                                                 .Op("Count", &Recorder::Count)
                                                 .Op("Tick", &Recorder::Tick);

// Creates the object in the running engine's scene, so an EngineFixture must exist before the
// call. Without a parent the object becomes a root.
Recorder* Make(const std::string& label, GameObject* parent = nullptr) {
    auto* r = GameObject::Create(label, parent)->AddComponent<Recorder>();
    r->label = label;  // set after Awake: the journal of creation shows "r."
    return r;
}

// Spawned in Update, to show when a mid-frame object joins each pass.
class Spawner : public engine::Component {
public:
    bool done = false;

protected:
    void Update() override {
        // One spawn is enough: without the guard a second "spawn" and another late object would
        // show up in the next frame's journal.
        if (done) return;
        done = true;
        Journal().push_back("spawn");
        // Built detached so that the label is set before AddRoot wakes the object. Its entries
        // then read "late." from the first one on, not "r.".
        auto object = GameObject::CreateDetached("late");
        object->AddComponent<Recorder>()->label = "late";
        engine::Engine::Current().ActiveScene()->AddRoot(std::move(object));
    }
};
}  // namespace

TEST(Lifecycle, OneFrameRunsThePhasesInOrder) {
    EngineFixture f;
    // Detached for the same reason as in Spawner: Awake must already see the label "a", which Make
    // can't offer.
    auto detached = GameObject::CreateDetached("a");
    Recorder* a = detached->AddComponent<Recorder>();
    a->label = "a";
    f.engine.ActiveScene()->AddRoot(std::move(detached));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
    a->Invoke("Ping", 0);
    a->StartRoutine("Tick");
    // Drops the creation entries and anything StartRoutine may have logged, so the list below
    // holds exactly one frame. Tick suspends after each entry and therefore appears once.
    Journal().clear();
    f.Frames(1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.Ping", "a.Tick", "a.LateUpdate"}));
}

TEST(Lifecycle, ObjectCreatedMidFrameStartsNextFrame) {
    EngineFixture f;
    GameObject::Create("spawner")->AddComponent<Spawner>();
    f.Frames(1);
    // Awake and OnEnable run at creation; the passes of this frame that already began skip it.
    auto it = std::find(Journal().begin(), Journal().end(), "spawn");
    ASSERT_NE(it, Journal().end());
    // The list runs from "spawn" to the end of the frame. Even LateUpdate, which comes after
    // Update in the same frame, leaves the new object out; its Start and all its passes come in
    // the next frame.
    EXPECT_EQ(std::vector<std::string>(it, Journal().end()),
              (std::vector<std::string>{"spawn", "late.Awake", "late.OnEnable"}));
    Journal().clear();
    f.Frames(1);
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{"late.Start", "late.FixedUpdate", "late.Update", "late.LateUpdate"}));
}

TEST(Lifecycle, BatchAwakesBeforeAnyEnable_ParentFirst) {
    EngineFixture f;
    auto root = GameObject::CreateDetached("root");
    root->AddComponent<Recorder>()->label = "root";
    auto child = GameObject::CreateDetached("child");
    child->AddComponent<Recorder>()->label = "child";
    root->AddChild(std::move(child));  // detached: no callbacks yet
    EXPECT_TRUE(Journal().empty());
    f.engine.ActiveScene()->AddRoot(std::move(root));
    // The order is per object, parent first: root gets both Awake and OnEnable before child gets
    // its Awake. A child can rely on an enabled parent, but a parent's OnEnable can't rely on its
    // children being awake.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"root.Awake", "root.OnEnable", "child.Awake", "child.OnEnable"}));
}

TEST(Lifecycle, InactiveObjectsWaitForActivationAndStartOnce) {
    EngineFixture f;
    Recorder* r = Make("x");
    // Uses up Start before the object is switched off, so that the last list, which has no
    // "x.Start", shows it is not called again on activation.
    f.Frames(1);
    Journal().clear();
    r->gameObject().SetActive(false);
    f.Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.OnDisable"}));
    Journal().clear();
    r->gameObject().SetActive(true);
    f.Frames(1);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"x.OnEnable", "x.FixedUpdate", "x.Update", "x.LateUpdate"}));
}

TEST(Lifecycle, ChildOfInactiveParentIsNotActiveInHierarchy) {
    EngineFixture f;
    Recorder* parent = Make("p");
    // Created while the parent is still active, so both have had their first OnEnable by now.
    // Switching the parent off leaves the child's own flag true, which is why switching it on
    // again enables the child too.
    Recorder* child = Make("c", &parent->gameObject());
    parent->gameObject().SetActive(false);
    EXPECT_TRUE(child->gameObject().ActiveSelf());
    EXPECT_FALSE(child->gameObject().ActiveInHierarchy());
    Journal().clear();
    parent->gameObject().SetActive(true);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"p.OnEnable", "c.OnEnable"}));
}

TEST(Lifecycle, DestroyedObjectGetsNoMoreCallbacksAndItsRefEmpties) {
    EngineFixture f;
    Recorder* r = Make("d");
    Recorder* child = Make("dc", &r->gameObject());
    f.Frames(1);
    engine::Ref<GameObject> ref(&r->gameObject());
    engine::Ref<Recorder> childRef(child);
    Journal().clear();
    engine::Destroy(&r->gameObject());
    EXPECT_TRUE(ref);  // alive until the end of the frame
    f.Frames(1);
    // Though the object is alive until the frame ends, this frame gives it no Update or other
    // pass. Children go before their parents, and every OnDisable comes before the first
    // OnDestroy, so the whole tree is still there while it is being disabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"dc.OnDisable", "d.OnDisable", "dc.OnDestroy", "d.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(ref.Get(), nullptr);
    EXPECT_EQ(f.engine.ActiveScene()->RootCount(), 0u);
}

TEST(Lifecycle, DelayedDestroyCountsScaledTime) {
    EngineFixture f;
    Recorder* r = Make("late");
    engine::Ref<GameObject> ref(&r->gameObject());
    engine::Destroy(&r->gameObject(), 0.5);
    // Each frame is 1/60 s: 29 frames make about 0.483 s, short of 0.5, and two more make about
    // 0.517 s. Frame 30 would land on the limit itself, where rounding decides, so the test steps
    // over it.
    f.Frames(29);
    EXPECT_TRUE(ref);
    f.Frames(2);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, DisabledComponentSkipsUpdatesButObjectStaysActive) {
    EngineFixture f;
    Recorder* r = Make("e");
    f.Frames(1);
    Journal().clear();
    r->SetEnabled(false);
    f.Frames(1);
    // One OnDisable and no pass entries, the same journal as for an inactive object. The
    // difference lies in the object, which stays active for its other components.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"e.OnDisable"}));
    EXPECT_TRUE(r->gameObject().ActiveInHierarchy());
}

TEST(Lifecycle, KeptObjectsSurviveSceneChange) {
    EngineFixture f;
    Recorder* kept = Make("kept");
    Recorder* gone = Make("gone");
    // Must come before the scene change, which destroys every object not marked this way, as
    // goneRef shows. The kept object can still be found by name in the new scene.
    engine::KeepAcrossLoads(&kept->gameObject());
    engine::Ref<Recorder> keptRef(kept), goneRef(gone);
    f.engine.NewEmptyScene("Next");
    EXPECT_TRUE(keptRef);
    EXPECT_FALSE(goneRef);
    EXPECT_EQ(engine::FindObject("kept"), &kept->gameObject());
}

TEST(Lifecycle, PauseAndQuitNoticesReachActiveComponents) {
    // Local to the test and not registered: adding a component by its C++ type works without an
    // entry in the registry. It keeps its own list, so the two instances can be checked apart.
    struct Notice : engine::Component {
        std::vector<std::string> seen;
        void OnApplicationPause(bool p) override { seen.push_back(p ? "pause" : "resume"); }
        void OnApplicationQuit() override { seen.push_back("quit"); }
    };
    EngineFixture f;
    auto* n = GameObject::Create("n")->AddComponent<Notice>();
    auto* off = GameObject::Create("off")->AddComponent<Notice>();
    // Switched off before the first notice, so its list must stay empty for all three.
    off->gameObject().SetActive(false);
    f.engine.NotifyPause(true);
    f.engine.NotifyPause(false);
    f.engine.NotifyQuit();
    EXPECT_EQ(n->seen, (std::vector<std::string>{"pause", "resume", "quit"}));
    EXPECT_TRUE(off->seen.empty());
    EXPECT_TRUE(f.engine.QuitRequested());
}
