// The state-machine animator: flags, triggers (consumed by the transition they fire), exit
// times, jumps to a state, the unscaled mode of a pause menu, and bad names.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AnimTestSupport.h"
#include "engine/core/Scene.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Time.h"

using namespace testing_anim;
using engine::Animator;
using engine::GameObject;

namespace {

using Lines = std::vector<std::string>;

// Controller and update mode are set before AddRoot, because the animator enters its default state
// on joining the scene: tests may ask for the state before any frame has run.
GameObject* WithAnimator(AnimFixture& f, const std::string& name, const std::string& controller,
                         const std::string& updateMode = "scaled") {
    auto detached = GameObject::CreateDetached(name);
    detached->AddComponent<Receiver>();
    auto* animator = detached->AddComponent<Animator>();
    animator->controller = controller;
    animator->updateMode = updateMode;
    return f.engine.ActiveScene()->AddRoot(std::move(detached));
}

TEST(Animator, FlagOpensAndTheExitTimeSettles) {
    AnimFixture f;
    GameObject* o = WithAnimator(f, "Panel", "Test/Panel");
    auto* a = o->GetComponent<Animator>();
    EXPECT_TRUE(a->IsInState("Closed"));
    f.Frames(5);
    EXPECT_TRUE(a->IsInState("Closed"));

    a->SetBool("IsOpen", true);
    // The transition takes a frame of its own: the state changes in frame 6, but its clip first
    // advances in frame 7.
    f.Frames(1);  // frame 6
    EXPECT_TRUE(a->IsInState("Opening"));
    f.Frames(29);  // the 0.5 s clip has run 29 frames
    EXPECT_TRUE(a->IsInState("Opening"));
    // Frames 7 to 36 are the clip's 30 steps. The last one fires the end event and, with the exit
    // time reached, moves on to Open in the same frame.
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Open"));
    EXPECT_EQ(Journal(), (Lines{"second.start@7", "second.end@36"}));
    f.Frames(10);
    EXPECT_FLOAT_EQ(o->LocalPosition().y, 5.0f);  // the empty state keeps the last pose

    a->SetBool("IsOpen", false);
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Closed"));
    EXPECT_FALSE(a->GetBool("IsOpen"));
}

// Follows one trigger at a time through the panel's states. A trigger that was not used up would
// show itself as an extra transition in the frames that follow.
TEST(Animator, TriggerWaitsForATransitionAndIsConsumedByIt) {
    AnimFixture f;
    GameObject* o = WithAnimator(f, "Panel", "Test/Panel");
    auto* a = o->GetComponent<Animator>();
    EXPECT_EQ(o->SendMessage("SetTrigger", std::string("Shake")), 1);  // as a button would
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Shaking"));  // from Any
    f.Frames(15);                          // 0.5 s at state speed 2
    EXPECT_TRUE(a->IsInState("Open"));
    a->SetBool("IsOpen", true);
    f.Frames(5);
    EXPECT_TRUE(a->IsInState("Open"));  // Shake was used up

    a->SetTrigger("Close");  // Open -> Closed -> Opening (IsOpen holds)
    // One transition is taken per frame, which is why two single frames are needed to see Closed
    // and then Opening.
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Closed"));
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Opening"));
    // Jumps to the state without a transition, so no condition is consulted and no trigger is
    // spent.
    a->Play("Open");
    f.Frames(3);
    EXPECT_TRUE(a->IsInState("Open"));  // Close was used up too

    a->SetTrigger("Close");
    // Withdrawn before a frame has run, so no transition got to see it.
    a->ResetTrigger("Close");
    f.Frames(3);
    EXPECT_TRUE(a->IsInState("Open"));

    a->SetInteger("Level", 3);
    f.Frames(1);
    EXPECT_TRUE(a->IsInState("Big"));
    f.Frames(3);
    EXPECT_TRUE(a->IsInState("Big"));  // "Any" does not re-enter the state it is in
}

TEST(Animator, LoopingStateLeavesOnlyAtItsExitPoint) {
    AnimFixture f;
    auto* a = WithAnimator(f, "Idler", "Test/Loop")->GetComponent<Animator>();
    f.Frames(20);  // past this lap's exit point (0.25 s into the 0.5 s lap)
    a->SetBool("Leave", true);
    f.Frames(24);
    EXPECT_TRUE(a->IsInState("Idle"));
    // The normalized time keeps counting whole laps instead of wrapping: 44 frames are 0.733 s,
    // and divided by the 0.5 s lap that gives 1.467. The exit point at half a lap comes round
    // again at 1.5, which is frame 45.
    EXPECT_NEAR(a->CurrentNormalizedTime(), 44.0 / 30.0, 1e-5);
    f.Frames(1);  // 0.75 s: the next lap's exit point
    EXPECT_TRUE(a->IsInState("Gone"));
}

TEST(Animator, PlayEntersAStateAtANormalizedTime) {
    AnimFixture f;
    GameObject* o = WithAnimator(f, "Panel", "Test/Panel");
    auto* a = o->GetComponent<Animator>();
    // The jump takes effect at once, before any frame. The third argument is a fraction of the
    // clip: 0.5 of 0.5 s is 0.25 s, so six frames later the time is 0.35 s and y is 3.5.
    a->Play("Opening", 0, 0.5f);
    EXPECT_TRUE(a->IsInState("Opening"));
    EXPECT_DOUBLE_EQ(a->CurrentNormalizedTime(), 0.5);
    f.Frames(6);
    EXPECT_NEAR(o->LocalPosition().y, 3.5f, 1e-3);
    f.Frames(9);
    EXPECT_TRUE(a->IsInState("Open"));
    EXPECT_EQ(Journal(), (Lines{"second.end@15"}));  // the start event was jumped over

    // An unknown state is logged and changes nothing. An unsupported layer is logged too, but the
    // jump still happens, on layer 0.
    a->Play("Nowhere");
    a->Play("Closed", 1);
    EXPECT_TRUE(a->IsInState("Closed"));
    EXPECT_EQ(AnimFixture::LogCount("has no state 'Nowhere'"), 1);
    EXPECT_EQ(AnimFixture::LogCount("layer 1 is taken as 0"), 1);
}

TEST(Animator, UnscaledPauseMenuMovesAtTimeScaleZero) {
    AnimFixture f;
    GameObject* menu = WithAnimator(f, "Menu", "Test/Pause", "unscaled");
    GameObject* world = WithAnimator(f, "World", "Test/Pause");
    engine::Time::SetTimeScale(0);
    menu->GetComponent<Animator>()->Play("PauseGame");
    world->GetComponent<Animator>()->Play("PauseGame");
    f.Frames(30);
    EXPECT_NEAR(menu->LocalPosition().x, 5.0f, 1e-3);
    EXPECT_EQ(world->LocalPosition().x, 0.0f);
    // Entering a state needs no time to pass: at scale 0 the world's animator is in PauseGame, and
    // only its clip stands still.
    EXPECT_TRUE(world->GetComponent<Animator>()->IsInState("PauseGame"));
}

TEST(Animator, ShownAgainStartsOverInTheDefaultStateKeepingParameters) {
    AnimFixture f;
    GameObject* o = WithAnimator(f, "Panel", "Test/Panel");
    auto* a = o->GetComponent<Animator>();
    a->SetBool("IsOpen", true);
    a->Play("Open");
    // Hidden and shown with no frame between, so the reset is seen by itself; a frame run here
    // could let the kept IsOpen open the panel again.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(a->IsInState("Closed"));
    EXPECT_TRUE(a->GetBool("IsOpen"));

    a->keepStateOnDisable = true;
    // The first half left the animator in Closed, so Open is entered again before the kept state
    // is tested.
    a->Play("Open");
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_TRUE(a->IsInState("Open"));
}

TEST(Animator, BadNamesAndBrokenControllersAreReportedAndIgnored) {
    AnimFixture f;
    auto* a = WithAnimator(f, "Panel", "Test/Panel")->GetComponent<Animator>();
    a->SetBool("Nope", true);
    // A trigger cannot be set as a bool. If this got through, the frames below would take the
    // transition from Any into Shaking.
    a->SetBool("Shake", true);
    EXPECT_EQ(AnimFixture::LogCount("has no parameter 'Nope'"), 1);
    EXPECT_EQ(AnimFixture::LogCount("'Shake' is a trigger, not a bool"), 1);
    f.Frames(2);
    EXPECT_TRUE(a->IsInState("Closed"));

    auto* broken = WithAnimator(f, "Broken", "Test/Broken")->GetComponent<Animator>();
    f.Frames(3);
    broken->Play("A");
    // A controller that fails to load leaves the animator without states. Frames and Play calls
    // then do nothing, and the error is logged once rather than on each attempt.
    EXPECT_EQ(broken->CurrentStateName(), "");
    EXPECT_EQ(broken->Controller(), nullptr);
    EXPECT_EQ(AnimFixture::LogCount("fixtures/animators/Test/Broken.json: /states/0/clip"), 1);
}

}  // namespace

TEST(Animator, TheDumpShowsWhatEitherPlayerPlaysWithItsTimeAndSpeed) {
    AnimFixture f;
    // Reads the live value through the reflection data, as a dump would. If it is not registered,
    // the returned text makes the comparisons fail with a readable reason.
    auto playing = [](const engine::Component& c) {
        for (const engine::LiveValueInfo* v : c.Type()->AllLive())
            if (v->name == "playing") return v->save(c);
        return nlohmann::json("no such live value");
    };
    GameObject* slider = f.Animated("Slider", {"Test/Events"});
    auto* anim = slider->GetComponent<engine::Animation>();
    // With nothing playing the live value is a JSON null, which compares equal to nullptr.
    EXPECT_EQ(playing(*anim), nullptr);
    anim->State("Events")->SetSpeed(2);
    ASSERT_TRUE(anim->Play("Events"));
    f.Frames(15);
    nlohmann::json clip = playing(*anim);
    EXPECT_EQ(clip["clip"], "Events");
    EXPECT_EQ(clip["speed"], 2.0);
    EXPECT_NEAR(clip["time"].get<double>(), 0.5, 1e-6);  // 15 frames at twice the speed

    auto* a = WithAnimator(f, "Panel", "Test/Panel")->GetComponent<Animator>();
    a->SetTrigger("Shake");
    f.Frames(1);
    ASSERT_TRUE(a->IsInState("Shaking"));
    f.Frames(5);
    nlohmann::json state = playing(*a);
    EXPECT_EQ(state["state"], "Shaking");
    EXPECT_EQ(state["speed"], 2.0);                                                    // the state's own speed
    // The dump gives seconds where the animator gives a fraction: five frames at speed 2 are 1/6
    // s, or a third of the clip.
    EXPECT_NEAR(state["time"].get<double>(), a->CurrentNormalizedTime() * 0.5, 1e-6);  // a 0.5 s clip
    // Rules out the case where both times are 0 and the comparison above holds without proving
    // anything.
    EXPECT_GT(state["time"].get<double>(), 0.0);
}
