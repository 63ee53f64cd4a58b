// The clip player: events once each in either direction, queues, loops, the backward
// retraction, jumps, update modes, and events that stop, switch, hide or destroy.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

using namespace testing_anim;
using engine::Animation;
using engine::GameObject;

namespace {

/// The journal without the frame numbers.
std::vector<std::string> Names() {
    std::vector<std::string> out;
    // An entry without '@', such as those from Count, is kept whole, because find then returns
    // npos and substr takes everything.
    for (const auto& e : Journal()) out.push_back(e.substr(0, e.find('@')));
    return out;
}

using Lines = std::vector<std::string>;

// One row of the speed table: the playback speed, the journal it must produce and the x position
// the object is left at.
struct SpeedCase {
    float speed;
    Lines journal;  // event@frame; the first frame is 1
    float endX;
};

class EventsAtSpeed : public ::testing::TestWithParam<SpeedCase> {};

// The clip lasts one second, so 90 frames go well past its end even at speed 1. The extra frames
// would expose an event fired twice or a play that does not stop.
TEST_P(EventsAtSpeed, FireOnceEachInTheOrderOfPlay) {
    AnimFixture f;
    GameObject* o = f.Animated("Slider", {"Test/Events"});
    auto* anim = o->GetComponent<Animation>();
    engine::AnimationState* s = anim->State("Events");
    s->SetSpeed(GetParam().speed);
    ASSERT_TRUE(anim->Play("Events"));  // backwards from its end when the speed is negative
    f.Frames(90);
    EXPECT_EQ(Journal(), GetParam().journal);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(o->LocalPosition().x, GetParam().endX);  // the end pose stays
    EXPECT_EQ(s->Time(), 0.0);                               // the clip rewound
}

// At speed 2 a frame covers 1/30 s, so the event at 0.5 s falls in frame 15 instead of 30. At
// speed -1 play begins at 1 s: the end event fires in frame 1, and the start event in frame 60
// when the time reaches 0.
INSTANTIATE_TEST_SUITE_P(Animation, EventsAtSpeed,
                         ::testing::Values(SpeedCase{1, {"start@1", "mid@30", "end@60"}, 10},
                                           SpeedCase{2, {"start@1", "mid@15", "end@30"}, 10},
                                           SpeedCase{-1, {"end@1", "mid@30", "start@60"}, 0}));

TEST(Animation, QueuedClipStartsInTheFrameTheFirstEnds) {
    AnimFixture f;
    GameObject* o = f.Animated("Popup", {"Test/Events", "Test/Second"});
    auto* anim = o->GetComponent<Animation>();
    anim->Play();  // the first clip is the default
    // Queuing leaves the running clip alone; Second waits until Events has finished.
    anim->PlayQueued("Second");
    f.Frames(70);
    EXPECT_TRUE(anim->IsPlaying("Second"));
    EXPECT_FALSE(anim->IsPlaying("Events"));
    f.Frames(30);
    // Events ends in frame 60 and Second fires its start event in that same frame, then its end
    // half a second later, in frame 90. A hand-over one frame late would read 61 and 91.
    EXPECT_EQ(Journal(), (Lines{"start@1", "mid@30", "end@60", "second.start@60", "second.end@90"}));
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FLOAT_EQ(o->LocalPosition().y, 5.0f);
}

TEST(Animation, WrappingClipsFireEachEventOncePerLap) {
    AnimFixture f;
    auto* loop = f.Animated("Loop", {"Test/LoopEvents"})->GetComponent<Animation>();
    loop->Play();
    f.Frames(70);  // 1.17 s of a 0.5 s loop: laps start at 0, 0.5 and 1.0
    EXPECT_EQ(Names(), (Lines{"lap.start", "lap.mid", "lap.start", "lap.mid", "lap.start"}));
    EXPECT_TRUE(loop->IsPlaying());
    // The loop would go on writing to the shared journal, so it is stopped before the journal is
    // cleared for the second half.
    loop->Stop();

    Journal().clear();
    GameObject* o = f.Animated("Bounce", {"Test/PingPong"});
    o->GetComponent<Animation>()->Play();
    f.Frames(45);
    EXPECT_NEAR(o->LocalPosition().x, 2.5f, 1e-3);  // on the way back
    f.Frames(25);
    // The turn at the top counts as one passing: "top" appears once between the two "bottom"
    // entries.
    EXPECT_EQ(Names(), (Lines{"bottom", "top", "bottom"}));
}

TEST(Animation, LaserRetractsWhenSetToItsEndAndPlayedBackwards) {
    AnimFixture f;
    GameObject* laser = f.Animated("Laser", {"Boss/LaserLaunch"});
    auto* anim = laser->GetComponent<Animation>();
    anim->Play();
    f.Frames(30);
    EXPECT_FLOAT_EQ(laser->LocalScale().y, 1.0f);
    EXPECT_FALSE(anim->IsPlaying());

    engine::AnimationState* s = anim->State("LaserLaunch");
    // The finished play has rewound the state to 0, so the time is put back to the end before the
    // speed is reversed. After 15 of the 30 frames the scale is then halfway back, at 0.5.
    s->SetTime(s->Length());
    s->SetSpeed(-1);
    anim->Play();
    f.Frames(15);
    EXPECT_NEAR(laser->LocalScale().y, 0.5f, 1e-3);
    f.Frames(15);
    EXPECT_FLOAT_EQ(laser->LocalScale().y, 0.0f);
    EXPECT_FALSE(anim->IsPlaying());
    // The event at the end fires on the way out and again as the way back starts on it.
    EXPECT_EQ(Journal(), (Lines{"fire@30", "fire@31"}));

    s->SetTime(0);
    // Speed belongs to the state and outlives a play, so it must be set back to 1 or the laser
    // would retract again.
    s->SetSpeed(1);
    anim->Play();
    f.Frames(15);
    EXPECT_NEAR(laser->LocalScale().y, 0.5f, 1e-3);
}

TEST(Animation, NormalizedTimeWriteJumpsOverTheEventsBetween) {
    AnimFixture f;
    GameObject* o = f.Animated("Slider", {"Test/Events"});
    auto* anim = o->GetComponent<Animation>();
    anim->Play("Events");
    f.Frames(6);
    engine::AnimationState* s = anim->State("Events");
    EXPECT_NEAR(s->NormalizedTime(), 0.1, 1e-6);
    // Jumps from 0.1 s to 0.75 s, over "mid" at 0.5 s, which must stay silent. Six more frames
    // bring the time to 0.85 s and x to 8.5; the last 20 carry it past the end.
    s->SetNormalizedTime(0.75);
    EXPECT_DOUBLE_EQ(s->Time(), 0.75);
    f.Frames(6);
    EXPECT_NEAR(o->LocalPosition().x, 8.5f, 1e-3);
    f.Frames(20);
    EXPECT_EQ(Names(), (Lines{"start", "end"}));
}

TEST(Animation, PlayingAPlayingClipGoesOnAndStopRewinds) {
    AnimFixture f;
    GameObject* o = f.Animated("Blade", {"Test/Events"});
    auto* anim = o->GetComponent<Animation>();
    anim->Play("Events");
    f.Frames(30);
    anim->Play("Events");  // e.g. asked every frame: not a restart
    f.Frames(6);
    // 30 + 6 frames make 0.6 s, so x is 6. Had the second Play restarted the clip, x would be 1.
    EXPECT_NEAR(o->LocalPosition().x, 6.0f, 1e-3);
    anim->Stop();
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_EQ(anim->State("Events")->Time(), 0.0);
    f.Frames(3);
    EXPECT_NEAR(o->LocalPosition().x, 6.0f, 1e-3);  // the pose stays
    anim->Play("Events");
    f.Frames(1);
    // The second "start" shows that Stop rewound the clip: a play resumed at 0.6 s would not pass
    // that event.
    EXPECT_EQ(Names(), (Lines{"start", "mid", "start"}));

    EXPECT_FALSE(anim->Play("Nope"));
    EXPECT_EQ(AnimFixture::LogCount("no clip named 'Nope'"), 1);
}

TEST(Animation, UnscaledRunsAtTimeScaleZeroWhileScaledStandsStill) {
    AnimFixture f;
    GameObject* scaled = f.Animated("Scaled", {"Test/Events"});
    // Built by hand because Animated turns automatic play off, and this menu has to start without
    // a call to Play.
    auto detached = GameObject::CreateDetached("Pause");
    auto* menuAnim = detached->AddComponent<Animation>();
    menuAnim->clips = {"Test/Events"};
    menuAnim->updateMode = "unscaled";  // as content sets it; it plays by itself when shown
    detached->AddComponent<Receiver>();
    GameObject* menu = f.engine.ActiveScene()->AddRoot(std::move(detached));

    engine::Time::SetTimeScale(0);
    scaled->GetComponent<Animation>()->Play();
    f.Frames(30);
    EXPECT_EQ(scaled->LocalPosition().x, 0.0f);
    EXPECT_NEAR(menu->LocalPosition().x, 5.0f, 1e-3);
    EXPECT_EQ(Journal(), (Lines{"start@1", "mid@30"}));  // all from the menu

    engine::Time::SetTimeScale(1);
    f.Frames(6);
    // Six frames after the scale returns to 1 the clip stands at 0.1 s, so none of the 30 frozen
    // frames were saved up and applied later.
    EXPECT_NEAR(scaled->LocalPosition().x, 1.0f, 1e-3);
}

TEST(Animation, EventThatDestroysItsObjectEndsThePlay) {
    AnimFixture f;
    // A Ref turns false once its object is destroyed, so it can be tested after the event, where a
    // plain pointer would dangle.
    engine::Ref<GameObject> doomed(f.Animated("Doomed", {"Test/Destroy"}));
    doomed->GetComponent<Animation>()->Play();
    f.Frames(15);  // the event at 0.25 s
    EXPECT_FALSE(doomed);
    f.Frames(45);
    EXPECT_TRUE(Journal().empty());  // neither the event at the same time nor a later one
    // The system must also let go of the player, or it would keep stepping a component that is
    // gone.
    EXPECT_EQ(f.anims.PlayerCount(), 0u);
}

TEST(Animation, EventThatHidesItsObjectPausesThePlayUntilShownAgain) {
    AnimFixture f;
    GameObject* o = f.Animated("Hider", {"Test/Hide"});
    auto* anim = o->GetComponent<Animation>();
    anim->Play();
    f.Frames(45);
    EXPECT_FALSE(o->ActiveSelf());
    EXPECT_TRUE(Journal().empty());
    // No new Play call: the play picks up where the hiding event paused it, so "later" arrives and
    // the journal holds nothing else.
    o->SetActive(true);
    f.Frames(60);
    EXPECT_EQ(Names(), (Lines{"later"}));
}

TEST(Animation, EventThatPlaysAnotherClipHandsOver) {
    AnimFixture f;
    auto* anim = f.Animated("Switcher", {"Test/Switch", "Test/Second"})->GetComponent<Animation>();
    anim->Play("Switch");
    f.Frames(15);  // the event at 0.25 s plays Second through the Animation's own operation
    EXPECT_TRUE(anim->IsPlaying("Second"));
    f.Frames(40);
    // The switch happens in frame 15, and Second takes its first step in frame 16. That step
    // already counts, so 30 steps end in frame 45.
    EXPECT_EQ(Journal(), (Lines{"second.start@16", "second.end@45"}));
}

TEST(Animation, UnknownOperationIsReportedOnceWhenBound) {
    AnimFixture f;
    auto* anim = f.Animated("Quiet", {"Test/MissingOp"})->GetComponent<Animation>();
    anim->Play();
    f.Frames(70);  // more than two laps, each passing both events
    // Names and argument types are checked when the clip is bound, not each time an event is
    // passed, so several laps still leave one line per fault. Count exists, but an argument of the
    // wrong type keeps it from being called.
    EXPECT_EQ(AnimFixture::LogCount("has the operation 'NoSuchOp'"), 1);
    EXPECT_EQ(AnimFixture::LogCount("Receiver.Count takes int"), 1);
    EXPECT_TRUE(Journal().empty());
}

TEST(Animation, PlayerJoinsASystemMadeAfterIt) {
    // AnimFixture cannot be used here because it brings an animation system with it, so the log
    // and journal are cleared by hand.
    engine::Logger::Get().Clear();
    Journal().clear();
    engine::Engine e;
    e.NewEmptyScene("Early");
    GameObject* o = GameObject::Create("Early");
    o->AddComponent<Receiver>();
    auto* anim = o->AddComponent<Animation>();
    anim->clips = {"Test/Events"};
    // With no system to join, Play returns false and logs one line; the component stays usable.
    EXPECT_FALSE(anim->Play());
    e.Step();
    EXPECT_EQ(AnimFixture::LogCount("no animation system is running"), 1);

    // Declared after the engine, so it is destroyed first, while the engine it was given still
    // exists.
    engine::AnimationSystem system(e, FixtureRoot());
    EXPECT_TRUE(anim->Play());
    for (int i = 0; i < 30; ++i) e.Step();
    EXPECT_NEAR(o->LocalPosition().x, 5.0f, 1e-3);
}

}  // namespace
