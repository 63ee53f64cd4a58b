// Every wave of the catalogue as a marker spawns it: its root launches the members (EnemySpawn);
// each slot holds a unit that flies a path clip by default and carries an Enemy; a member waits
// out of sight, is out of sight again where its path ends, and lands no later than the first
// member's path (the wave is removed that long after its last launch). The waves the marker
// recolours carry the body's sprite and its hit picture where the marker swaps them.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/Enemy.h"

namespace {

using engine::GameObject;

struct Tier {
    const char* name;
    int count;
    std::set<int> recoloured;
};
const Tier kTiers[] = {
    {"Basic", 24, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 24}},
    {"Intermediate", 22, {6, 7, 8, 10}},
    {"Advanced", 10, {2}},
};
constexpr std::string_view kPaths = "EnemyWaves/Paths/";

// The view relative to a wave's root as spawned: 22 to 23.5 above the view's centre (where a
// marker meets the view's spawn trigger), the camera panning 3.75 either side.
constexpr engine::Rect kView{-15, -43.5f, 30, 41.5f};

/// The first sprite of the unit that shows in the view, or "" when none does.
std::string InSight(const GameObject* unit) {
    for (const engine::SpriteRenderer* r : unit->GetComponentsInChildren<engine::SpriteRenderer>()) {
        engine::Rect area;
        if (r->Enabled() && r->Bounds(area) && area.Overlaps(kView)) return r->gameObject().Name() + " " + r->Sprite();
    }
    return "";
}

bool IsBodyColour(const std::string& sprite) {
    for (const char* colour : {"Blue", "Yellow", "Orange"})
        for (int set = 1; set <= 3; ++set)
            if (sprite == "enemies/air/Enemy" + std::string(colour) + std::to_string(set)) return true;
    return false;
}

const engine::SpriteRenderer* Renderer(const GameObject* o) {
    return o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
}

void CheckWave(flighttest::FlightFixture& f, const std::string& name, bool recoloured) {
    SCOPED_TRACE(name);
    GameObject* wave = nullptr;
    try {
        wave = f.Load(name);
    } catch (const std::runtime_error& e) {
        FAIL() << e.what();
    }
    EXPECT_NE(wave->GetComponent("EnemySpawn"), nullptr);
    ASSERT_GT(wave->ChildCount(), 0u);
    float firstLength = 0;
    for (std::size_t i = 0; i < wave->ChildCount(); ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        GameObject* slot = wave->Child(i);
        GameObject* unit = slot->Child(0);
        ASSERT_NE(unit, nullptr);
        auto* animation = unit->GetComponent<engine::Animation>();
        ASSERT_NE(animation, nullptr);
        ASSERT_FALSE(animation->clips.empty());
        EXPECT_TRUE(animation->clips[0].starts_with(kPaths)) << animation->clips[0];
        engine::AnimationState* path = animation->DefaultState();
        ASSERT_NE(path, nullptr);
        EXPECT_EQ(std::string(kPaths) + path->Name(), animation->clips[0]);
        // The unit keeps its own clips after the path: the death the Enemy asks its parent for.
        EXPECT_NE(animation->State("Death"), nullptr);
        EXPECT_NE(unit->GetComponentInChildren<mokiri::Enemy>(true), nullptr);

        EXPECT_EQ(InSight(unit), "") << "waiting";
        animation->Play();
        path->SetTime(path->Length());
        animation->Sample();
        EXPECT_EQ(InSight(unit), "") << path->Name() << " ends at " << unit->Position().x << ", " << unit->Position().y;
        if (i == 0) firstLength = path->Length();
        EXPECT_LE(path->Length(), firstLength) << path->Name() << " outlasts the first member's path";

        if (!recoloured) continue;
        GameObject* body = unit->Child(0);
        ASSERT_NE(Renderer(body), nullptr);
        EXPECT_TRUE(IsBodyColour(Renderer(body)->Sprite())) << Renderer(body)->Sprite();
        EXPECT_NE(body->GetComponent<mokiri::Enemy>(), nullptr);
        GameObject* hit = body->Child(1);
        ASSERT_NE(Renderer(hit), nullptr);
        EXPECT_EQ(hit->Name(), "EnemyHIT");
    }
}

}  // namespace

TEST(WaveCatalogue, EveryWaveLaunchesUnitsAlongPathsThatLeaveTheScreenBeforeItGoes) {
    flighttest::FlightFixture f;
    int found = 0;
    for (const Tier& tier : kTiers)
        for (int n = 1; n <= tier.count; ++n) {
            const std::string name = std::string("EnemyWaves/") + tier.name + "/EnemyWave" + tier.name +
                                     std::to_string(n);
            // The catalogue's completeness is the marker's check (--validate); this one is the waves'.
            if (!std::filesystem::exists(flighttest::ContentRoot() / "resources" / (name + ".json"))) continue;
            ++found;
            CheckWave(f, name, tier.recoloured.contains(n));
        }
    EXPECT_GT(found, 0);
}
