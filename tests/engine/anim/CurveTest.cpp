// Curves: values at and between keys for each interpolation, targets below the animated object,
// component fields of each kind, and targets that are missing.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"

using namespace testing_anim;
using engine::GameObject;

namespace {

// Expected values at time t; the four floats stand in the order of the clip's curves, 0 to 3.
struct Sample {
    double t;
    float linear, smooth, constant, holdThenLinear;
};

// Traced at 1.25 s, a quarter of the way from 10 to 20: linear gives 12.5, smooth 10 + 10 *
// 0.15625 = 11.5625, and constant stays at 10. The last curve holds 0 until its second key and is
// linear after it. Past the last key all four hold 20.
TEST(Curve, EachInterpolationAtAndBetweenKeys) {
    AnimFixture f;
    const engine::Clip* clip = f.anims.Library().FindClip("Test/Interp");
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->curves.size(), 4u);
    // Keys: 0 at 0 s, 10 at 1 s, 20 at 2 s. Smooth eases: u = 0.25 gives 3u^2 - 2u^3 = 0.15625.
    const Sample samples[] = {
        {0.0, 0, 0, 0, 0},     {0.25, 2.5f, 1.5625f, 0, 0},
        {0.5, 5, 5, 0, 0},     {0.999, 9.99f, 9.99997f, 0, 0},
        {1.0, 10, 10, 10, 10}, {1.25, 12.5f, 11.5625f, 10, 12.5f},
        {2.0, 20, 20, 20, 20}, {3.0, 20, 20, 20, 20},
    };
    for (const Sample& s : samples) {
        float v[4];
        clip->curves[0].Sample(s.t, v);
        EXPECT_NEAR(v[0], s.linear, 1e-4) << "linear at " << s.t;
        clip->curves[1].Sample(s.t, v);
        EXPECT_NEAR(v[0], s.smooth, 1e-4) << "smooth at " << s.t;
        clip->curves[2].Sample(s.t, v);
        EXPECT_NEAR(v[0], s.constant, 1e-4) << "constant at " << s.t;
        clip->curves[3].Sample(s.t, v);
        EXPECT_NEAR(v[0], s.holdThenLinear, 1e-4) << "per-key constant at " << s.t;
    }
}

// At 1.25 s the curves give the values already checked by themselves above; here they have to
// arrive in the object's position and rotation.
TEST(Curve, PlayedCurvesWriteTheObjectsTransform) {
    AnimFixture f;
    GameObject* o = f.Animated("Mover", {"Test/Interp"});
    auto* anim = o->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim->Play("Interp"));
    anim->State("Interp")->SetTime(1.25);
    // Sample applies the state at the time just set; stepping a frame instead would first move the
    // time past 1.25.
    anim->Sample();
    EXPECT_NEAR(o->LocalPosition().x, 12.5f, 1e-4);
    EXPECT_NEAR(o->LocalPosition().y, 11.5625f, 1e-4);
    EXPECT_NEAR(o->LocalPosition().z, 10.0f, 1e-4);
    EXPECT_NEAR(o->LocalEulerAngles().z, 12.5f, 1e-4);
}

TEST(Curve, ChildPathsAreResolvedAndMissingOnesReportedOnce) {
    AnimFixture f;
    GameObject* root = f.Animated("Robot", {"Test/Children"});
    GameObject* arm = GameObject::Create("Arm", root);
    GameObject* hand = GameObject::Create("Hand", arm);
    GameObject* light = GameObject::Create("Light", arm);
    auto* anim = root->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim->Play("Children"));
    // Fifteen frames of 1/60 s reach 0.25 s, so the arm is a quarter of the way to 90 degrees, at
    // 22.5.
    f.Frames(15);
    EXPECT_NEAR(arm->LocalEulerAngles().z, 22.5f, 1e-3);
    EXPECT_NEAR(hand->LocalPosition().y, 0.5f, 1e-4);
    EXPECT_TRUE(light->ActiveSelf());
    f.Frames(46);  // past the end
    EXPECT_FALSE(anim->IsPlaying());
    // After 61 frames the one-second clip has stopped, and the objects keep its end values.
    EXPECT_NEAR(arm->LocalEulerAngles().z, 90.0f, 1e-4);
    EXPECT_EQ(hand->LocalPosition(), (engine::Vec3{1, 2, 3}));
    EXPECT_EQ(root->LocalScale(), (engine::Vec3{2, 2, 2}));
    EXPECT_FALSE(light->ActiveSelf());
    EXPECT_EQ(root->LocalPosition(), (engine::Vec3{0, 0, 0}));  // the missing child's curves went nowhere
    // A single line after 61 frames shows that a missing target is not reported again on each
    // frame.
    EXPECT_EQ(AnimFixture::LogCount("'Missing/Thing' does not exist"), 1);
    EXPECT_EQ(AnimFixture::LogCount("'Arm' has no Receiver for 'Receiver.glow'"), 1);

    anim->Play("Children");  // bound once: no new lines on a second play
    f.Frames(2);
    EXPECT_EQ(AnimFixture::LogCount("does not exist"), 1);
}

TEST(Curve, ComponentFieldsOfEachKind) {
    AnimFixture f;
    GameObject* o = f.Animated("Sprite", {"Test/Fields"});
    auto* r = o->GetComponent<Receiver>();
    auto* anim = o->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim->Play("Fields"));
    f.Frames(1);
    EXPECT_EQ(r->sprite, "plane/a");
    EXPECT_FALSE(r->lit);

    // Constant string keys are written when the key changes, not every frame.
    r->sprite = "changed by code";
    // At 0.25 s the first sprite key is still in force, so the frame has no change to write and
    // the value set by code survives.
    anim->State("Fields")->SetTime(0.25);
    f.Frames(1);
    EXPECT_EQ(r->sprite, "changed by code");

    // One frame short of 0.75, so that the step below lands on 0.75 itself and passes the sprite's
    // key change on the way.
    anim->State("Fields")->SetTime(0.75 - 1.0 / 60);
    f.Frames(1);
    EXPECT_NEAR(r->glow, 0.75f, 1e-4);
    EXPECT_NEAR(r->tint.a, 0.25f, 1e-4);
    EXPECT_FLOAT_EQ(r->tint.r, 1.0f);  // the other channels are left alone
    EXPECT_NEAR(r->shade.r, 0.75f, 1e-4);
    EXPECT_NEAR(r->shade.g, 0.375f, 1e-4);
    EXPECT_FLOAT_EQ(r->shade.a, 1.0f);
    EXPECT_TRUE(r->lit);
    EXPECT_EQ(r->frame, 3);
    EXPECT_EQ(r->sprite, "plane/b");
}

}  // namespace

TEST(Curve, LeadingParentSegmentsClimbFromTheAnimatedObject) {
    AnimFixture f;
    GameObject* body = GameObject::Create("Body");
    GameObject* sibling = GameObject::Create("Sibling", body);
    GameObject* part = f.Animated("Part", {"Test/Parents"});
    // The parent is set before Play, so Body and Sibling can be reached when the paths are looked
    // up from Part.
    part->SetParent(body, false);
    auto* anim = part->GetComponent<engine::Animation>();
    ASSERT_TRUE(anim->Play("Parents"));
    f.Frames(61);
    EXPECT_NEAR(body->LocalPosition().x, 4.0f, 1e-4);
    EXPECT_FALSE(sibling->ActiveSelf());
    // Switching off Sibling must leave both Part and Body active: an inactive Body would make this
    // false too.
    EXPECT_TRUE(part->ActiveInHierarchy());
}
