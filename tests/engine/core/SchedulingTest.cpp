// Delayed calls and timed routines under the global time scale.
#include <gtest/gtest.h>

#include "Recorder.h"

using namespace testing_core;
using engine::GameObject;

namespace {

// Drives the engine frame by frame and checks when delayed calls and coroutine routines run, and
// what ends them. Timed supplies the work: its methods count runs, stamp frame numbers or write to
// a log, and some are registered by name so that Invoke and StartRoutine can find them by string.
// A test creates the fixture, adds components to objects, schedules work, advances frames and then
// reads those records. Flipper and Stopper disturb scheduled work from inside a running frame. The
// time scale and the logger are reached globally, not through the component.
class Timed : public engine::Component {
public:
    int pings = 0;
    // Stays -1 until the first call, which is also how ScaleCase spells "never", so one comparison
    // covers both outcomes.
    int64_t firstPingFrame = -1;
    int64_t routineDoneFrame = -1;
    int cleanups = 0;
    // The post-increment lets only the first call stamp the frame; later calls just add to the
    // count.
    void Ping() {
        if (pings++ == 0) firstPingFrame = engine::Time::FrameCount();
    }
    engine::Routine WaitThenMark(float seconds) {
        co_await engine::Wait(seconds);
        routineDoneFrame = engine::Time::FrameCount();
    }
    engine::Routine Forever() {
        // The loop has no exit, so this local dies only when the coroutine frame is destroyed.
        // That makes cleanups a count of routines really torn down, not merely forgotten. The
        // destructor writes through t, so the frame must go while the component still exists.
        struct Guard {
            Timed* t;
            ~Guard() { t->cleanups++; }
        } guard{this};
        for (;;) co_await engine::Wait(1.0);
    }
    engine::Routine Inner(std::vector<std::string>* log) {
        log->push_back("inner start");
        co_await engine::Wait(0.1);
        log->push_back("inner end");
    }
    engine::Routine Outer(std::vector<std::string>* log) {
        log->push_back("outer start");
        // Outer stays suspended here until Inner has run to its end, so "outer end" can only
        // follow "inner end".
        co_await Inner(log);
        log->push_back("outer end");
    }
};

// Only these three can be started by string. Inner and Outer are not registered, so tests pass
// Outer as a ready-made routine together with a name.
const engine::Register<Timed> kTimed = engine::Register<Timed>("Timed")
                                           .Op("Ping", &Timed::Ping)
                                           .Op("WaitThenMark", &Timed::WaitThenMark)
                                           .Op("Forever", &Timed::Forever);

// expectedFrame is delay / timeScale * 60: 1.0 at scale 0.1 takes 10 s, which is 600 frames.
struct ScaleCase {
    float timeScale;
    double delay;
    int64_t expectedFrame;  // -1: never within the frames run
};

class AtTimeScale : public ::testing::TestWithParam<ScaleCase> {};

}  // namespace

TEST_P(AtTimeScale, DelayedCallsAndWaitsStretchWithTheScale) {
    const ScaleCase c = GetParam();
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    engine::Time::SetTimeScale(c.timeScale);
    t->Invoke("Ping", c.delay);
    // The delays used, 1.0 and 0.5, are exact in float, so the cast cannot move the wait off the
    // frame of the call.
    t->StartRoutine("WaitThenMark", static_cast<float>(c.delay));
    // The slowest case that finishes needs 600 frames, which leaves 100 to spare.
    f.Frames(700);
    EXPECT_EQ(t->firstPingFrame, c.expectedFrame);
    EXPECT_EQ(t->routineDoneFrame, c.expectedFrame);
}

INSTANTIATE_TEST_SUITE_P(Scales, AtTimeScale,
                         ::testing::Values(ScaleCase{1.0f, 1.0, 60},   // one second at 60 frames/s
                                           ScaleCase{0.1f, 1.0, 600},  // ten times longer
                                           ScaleCase{0.0f, 1.0, -1},   // standing still
                                           ScaleCase{1.0f, 0.5, 30}));

TEST(Scheduling, RepeatingCallRunsAtItsIntervalUntilCancelled) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    // First delay, then interval: the calls fall on frames 30, 45 and 60, the third on the last
    // frame run below.
    t->InvokeRepeating("Ping", 0.5, 0.25);
    f.Frames(60);  // at 0.5, 0.75, 1.0
    EXPECT_EQ(t->pings, 3);
    EXPECT_TRUE(t->IsInvoking("Ping"));
    t->CancelInvoke("Ping");
    EXPECT_FALSE(t->IsInvoking("Ping"));
    // Left alone, the call would come four more times in this second, at 1.25, 1.5, 1.75 and 2.0.
    f.Frames(60);
    EXPECT_EQ(t->pings, 3);
}

TEST(Scheduling, RepeatingCallAtTimeScaleZeroStandsStill) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->InvokeRepeating("Ping", 0.1, 0.1);
    f.Frames(12);
    // Read rather than assumed, because the second call is due right at the end of these 12
    // frames.
    const int before = t->pings;
    engine::Time::SetTimeScale(0);
    f.Frames(120);
    EXPECT_EQ(t->pings, before);
    engine::Time::SetTimeScale(1);
    // Six frames are one 0.1 s interval, so one more call is due. A higher count would mean the
    // 120 frozen frames had been caught up on.
    f.Frames(6);
    EXPECT_EQ(t->pings, before + 1);
}

TEST(Scheduling, UnknownOperationIsLoggedNotCalled) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    // The logger is shared, so an earlier message must not be able to satisfy the check below.
    engine::Logger::Get().Clear();
    t->Invoke("NoSuchThing", 0);
    f.Frames(1);
    EXPECT_TRUE(engine::Logger::Get().Contains("no operation named NoSuchThing"));
}

TEST(Scheduling, RealtimeWaitIgnoresTheScale) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    int64_t doneAt = -1;
    // The pointer is a parameter, not a capture: parameters are copied into the coroutine frame,
    // while captures would die with the temporary lambda at the end of this statement. The other
    // inline routines here do the same.
    t->StartRoutine([](int64_t* out) -> engine::Routine {
        co_await engine::WaitRealtime(0.5);
        *out = engine::Time::FrameCount();
    }(&doneAt));
    engine::Time::SetTimeScale(0);
    // Half a second of real time is 30 frames, so the wait ends ten frames before this run does.
    f.Frames(40);
    EXPECT_EQ(doneAt, 30);
}

TEST(Scheduling, WaitUntilChecksEveryFrame) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    bool ready = false;
    bool done = false;
    t->StartRoutine([](bool* r, bool* d) -> engine::Routine {
        co_await engine::WaitUntil([r] { return *r; });
        *d = true;
    }(&ready, &done));
    f.Frames(5);
    EXPECT_FALSE(done);
    ready = true;
    f.Frames(1);
    EXPECT_TRUE(done);
}

TEST(Scheduling, RoutineEndsWithDeactivationDestructionAndStop) {
    struct Case {
        const char* how;
        // A plain function pointer, so the cases cannot capture and reach everything through the
        // component.
        void (*end)(Timed&);
    };
    const Case cases[] = {
        {"deactivate", [](Timed& t) { t.gameObject().SetActive(false); }},
        {"deactivate parent", [](Timed& t) { t.gameObject().Parent()->SetActive(false); }},
        {"destroy", [](Timed& t) { engine::Destroy(&t.gameObject()); }},
        {"stop by name", [](Timed& t) { t.StopRoutine("Forever"); }},
        {"stop all", [](Timed& t) { t.StopAllRoutines(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        EngineFixture f;
        GameObject* parent = GameObject::Create("parent");
        auto* t = GameObject::Create("t", parent)->AddComponent<Timed>();
        t->StartRoutine("Forever");
        f.Frames(2);
        // Without a running routine the checks after the end would pass while proving nothing.
        ASSERT_TRUE(t->IsRoutineRunning("Forever"));
        int* cleanups = &t->cleanups;
        engine::Ref<Timed> ref(t);
        c.end(*t);
        f.Frames(1);
        // The ref tests false once the component is destroyed. Then neither t nor cleanups may be
        // read, and the scheduler's own count is all that is left to check.
        if (ref) {
            EXPECT_FALSE(t->IsRoutineRunning("Forever"));
            EXPECT_EQ(*cleanups, 1);  // the routine's locals were destroyed
            // Coming back does not bring the routine back.
            t->gameObject().SetActive(true);
            // An object is active in the hierarchy only if its parent is too, so the parent case
            // needs both switched back on.
            if (t->gameObject().Parent()) t->gameObject().Parent()->SetActive(true);
            f.Frames(1);
            EXPECT_FALSE(t->IsRoutineRunning("Forever"));
        } else {
            EXPECT_EQ(f.engine.scheduler.RoutineCount(), 0u);
        }
    }
}

TEST(Scheduling, AwaitedRoutineRunsInsideItsCaller) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    std::vector<std::string> log;
    t->StartRoutine(t->Outer(&log), "Outer");
    // Starting runs the routine at once, through the nested one, up to the first wait; no frame
    // has passed yet.
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
    // The 0.1 s wait is six frames: still pending after five, over after seven.
    f.Frames(5);
    EXPECT_EQ(log.size(), 2u);
    f.Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start", "inner end", "outer end"}));
    EXPECT_FALSE(t->IsRoutineRunning("Outer"));
}

TEST(Scheduling, RoutineThatDeactivatesItsOwnObjectEndsSafely) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    bool after = false;
    t->StartRoutine([](Timed* self, bool* a) -> engine::Routine {
        co_await engine::NextFrame();
        // The routine is executing here, and a coroutine may be destroyed only while suspended. It
        // therefore runs on to the next co_await and must end there, before the flag is set.
        self->gameObject().SetActive(false);
        co_await engine::NextFrame();
        *a = true;
    }(t, &after));
    f.Frames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(f.engine.scheduler.RoutineCount(), 0u);
}

TEST(Scheduling, CannotStartRoutineOnInactiveObject) {
    EngineFixture f;
    auto* t = GameObject::Create("t")->AddComponent<Timed>();
    t->gameObject().SetActive(false);
    // Forever never finishes by itself, so finding it not running means the start was refused.
    t->StartRoutine("Forever");
    EXPECT_FALSE(t->IsRoutineRunning("Forever"));
}

namespace {
// Flips another object off and on again from its own Update, within one frame.
class Flipper : public engine::Component {
public:
    engine::GameObject* target = nullptr;
    bool armed = false;

protected:
    void Update() override {
        if (!armed || !target) return;
        // Disarmed before the flip, so each arming gives one flip.
        armed = false;
        target->SetActive(false);
        target->SetActive(true);
    }
};
const engine::Register<Flipper> kFlipper = engine::Register<Flipper>("Flipper");
}  // namespace

// The object is active before and after each flip, so comparing its state once per frame would
// miss the change; the deactivation itself has to end the routines.
TEST(Scheduling, OffAndOnAgainWithinOneFrameStillEndsTheRoutines) {
    struct Case {
        const char* where;
        void (*flip)(EngineFixture&, Timed&, Flipper&);
    };
    const Case cases[] = {
        {"between frames",
         [](EngineFixture&, Timed& t, Flipper&) {
             t.gameObject().SetActive(false);
             t.gameObject().SetActive(true);
         }},
        {"the parent, between frames",
         [](EngineFixture&, Timed& t, Flipper&) {
             t.gameObject().Parent()->SetActive(false);
             t.gameObject().Parent()->SetActive(true);
         }},
        {"from another component's Update",
         [](EngineFixture& f, Timed&, Flipper& flipper) {
             flipper.armed = true;
             f.Frames(1);
         }},
        {"from another object's routine",
         [](EngineFixture& f, Timed& t, Flipper& flipper) {
             // This routine belongs to the flipper's object, so the flip does not stop the one
             // doing it.
             flipper.StartRoutine([](engine::GameObject* o) -> engine::Routine {
                 co_await engine::NextFrame();
                 o->SetActive(false);
                 o->SetActive(true);
             }(&t.gameObject()));
             f.Frames(1);
         }},
        {"from its own routine",
         [](EngineFixture& f, Timed& t, Flipper&) {
             t.StartRoutine([](engine::GameObject* o) -> engine::Routine {
                 co_await engine::NextFrame();
                 o->SetActive(false);
                 o->SetActive(true);
             }(&t.gameObject()));
             f.Frames(1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EngineFixture f;
        GameObject* parent = GameObject::Create("parent");
        auto* t = GameObject::Create("t", parent)->AddComponent<Timed>();
        auto* flipper = GameObject::Create("flipper")->AddComponent<Flipper>();
        flipper->target = &t->gameObject();
        std::vector<std::string> log;
        t->StartRoutine("Forever");
        // The wait lasts six frames and at most three have passed when the flip is over, so it is
        // still pending when stopped.
        t->StartRoutine("WaitThenMark", 0.1f);
        t->StartRoutine(t->Outer(&log), "Outer");  // stopped while inside the routine it awaits
        f.Frames(2);
        ASSERT_TRUE(t->IsRoutineRunning("Forever"));
        c.flip(f, *t, *flipper);
        EXPECT_TRUE(t->gameObject().ActiveInHierarchy());
        for (const char* name : {"Forever", "WaitThenMark", "Outer"}) EXPECT_FALSE(t->IsRoutineRunning(name)) << name;
        EXPECT_EQ(t->cleanups, 1);
        // Thirty frames are 0.5 s, well past both 0.1 s waits, so a surviving routine would have
        // shown itself.
        f.Frames(30);
        EXPECT_EQ(t->routineDoneFrame, -1);  // the stopped wait never finished
        EXPECT_EQ(log, (std::vector<std::string>{"outer start", "inner start"}));
        EXPECT_EQ(f.engine.scheduler.RoutineCount(), 0u);
    }
}

namespace {
// Stops another component's routine and cancels its calls, as a boss does to the parts it ends.
class Stopper : public engine::Component {
public:
    // Must be set before StopVictim runs, which uses it unchecked.
    Timed* victim = nullptr;
    void StopVictim() {
        victim->StopRoutine("Forever");
        victim->CancelInvoke("Ping");
    }
    engine::Routine StopVictimNextFrame() {
        co_await engine::NextFrame();
        StopVictim();
    }
};
const engine::Register<Stopper> kStopper = engine::Register<Stopper>("Stopper").Op("StopVictim", &Stopper::StopVictim);
}  // namespace

// The passes walk their entries by index, so an entry stopped or cancelled mid-pass must not
// shift the ones the pass has still to visit.
TEST(Scheduling, RoutineThatStopsAnotherMidPassLeavesTheNextRoutineRunning) {
    EngineFixture f;
    auto* victim = GameObject::Create("victim")->AddComponent<Timed>();
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
    stopper->victim = victim;
    int ticks = 0;
    victim->StartRoutine("Forever");
    // Due only after 6000 frames, so within this test nothing but the cancel can remove it.
    victim->Invoke("Ping", 100.0);
    // The start order matters: this sits between Forever and "after". If stopping Forever erased
    // its entry during the pass, "after" would move into the index just visited and miss a frame,
    // giving 4 ticks instead of 5.
    stopper->StartRoutine(stopper->StopVictimNextFrame(), "stop");
    victim->StartRoutine(
        [](int* n) -> engine::Routine {
            for (;;) {
                ++*n;
                co_await engine::NextFrame();
            }
        }(&ticks),
        "after");
    f.Frames(4);
    EXPECT_EQ(victim->cleanups, 1);
    EXPECT_FALSE(victim->IsInvoking("Ping"));
    EXPECT_FALSE(stopper->IsRoutineRunning("stop"));
    EXPECT_EQ(ticks, 5);  // its start and every frame after
    EXPECT_EQ(f.engine.scheduler.RoutineCount(), 1u);
}

TEST(Scheduling, CallThatStopsARoutineMidPassLeavesTheNextCallsDue) {
    EngineFixture f;
    auto* early = GameObject::Create("early")->AddComponent<Timed>();
    auto* victim = GameObject::Create("victim")->AddComponent<Timed>();
    auto* stopper = GameObject::Create("stopper")->AddComponent<Stopper>();
    auto* late = GameObject::Create("late")->AddComponent<Timed>();
    stopper->victim = victim;
    victim->StartRoutine("Forever");
    early->Invoke("Ping", 0.5);
    // Due on the same frame as the calls before and after it, so the stop happens in the middle of
    // the pass over calls.
    stopper->Invoke("StopVictim", 0.5);
    late->Invoke("Ping", 0.5);
    f.Frames(40);
    // Forever is still in its first one-second wait at frame 30, so the cleanup comes from the
    // stop.
    EXPECT_EQ(victim->cleanups, 1);
    EXPECT_EQ(early->pings, 1);
    EXPECT_EQ(late->pings, 1);
    // A call skipped in the pass and made up later would still count once; only the frame number
    // shows the slip.
    EXPECT_EQ(late->firstPingFrame, early->firstPingFrame);
}
