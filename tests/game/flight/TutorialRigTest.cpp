// The tutorial flies the stage scenes' plane rig with the tutorial's classes: its template is the
// stage rig with three component types changed, and nothing else.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeInfo.h"
#include "tests/game/flight/FlightFixture.h"

namespace {

using engine::GameObject;

/// Walks both trees side by side and counts the component types that differ, by pair.
void Compare(const GameObject& stage, const GameObject& tutorial, const std::string& path,
             std::map<std::string, std::string>& changed) {
    ASSERT_EQ(stage.Name(), tutorial.Name()) << path;
    ASSERT_EQ(stage.ChildCount(), tutorial.ChildCount()) << path;
    EXPECT_EQ(stage.LocalPosition(), tutorial.LocalPosition()) << path;
    EXPECT_EQ(stage.ActiveSelf(), tutorial.ActiveSelf()) << path;
    const auto a = stage.GetComponents<engine::Component>();
    const auto b = tutorial.GetComponents<engine::Component>();
    ASSERT_EQ(a.size(), b.size()) << path;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const engine::TypeInfo* ta = a[i]->Type();
        const engine::TypeInfo* tb = b[i]->Type();
        ASSERT_TRUE(ta && tb) << path;
        if (ta != tb) changed[path + ":" + ta->name] = tb->name;
        // Every field the stage rig sets, the tutorial's copy has with the same value.
        for (const engine::FieldInfo* f : ta->AllFields()) {
            const engine::FieldInfo* g = tb->FindField(f->name);
            ASSERT_TRUE(g) << path << " " << f->name;
            EXPECT_EQ(f->save(*a[i]), g->save(*b[i])) << path << ":" << ta->name << "." << f->name;
        }
    }
    for (std::size_t i = 0; i < stage.ChildCount(); ++i)
        Compare(*stage.Child(i), *tutorial.Child(i), path + "/" + stage.Child(i)->Name(), changed);
}

}  // namespace

TEST(TutorialRig, IsTheStageRigWithTheTutorialsControllerPlaneAndScroll) {
    engine::ContentLibrary content(flighttest::ContentRoot());
    std::string error;
    auto stage = content.Instantiate("Flight/ScrollRig", error);
    ASSERT_TRUE(stage) << error;
    auto tutorial = content.Instantiate("Flight/Tut_ScrollRig", error);
    ASSERT_TRUE(tutorial) << error;
    std::map<std::string, std::string> changed;
    Compare(*stage, *tutorial, stage->Name(), changed);
    const std::map<std::string, std::string> expected = {
        {"ScrollRig:GameManager", "Tut_GameManager"},
        {"ScrollRig/PlaneHolder:PlaneManager", "Tut_PlaneManager"},
        {"ScrollRig/PlaneHolder/PlaneBody/MokiriPlane:MokiriPlane", "Tut_MokiriPlane"}};
    EXPECT_EQ(changed, expected);
}
