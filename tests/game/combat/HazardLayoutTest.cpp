// Hazards laid out by their own components: fireball lanes, mine-maze chains, and the two kinds
// of tesla pair.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "EnemyFixture.h"
#include "HazardFixture.h"
#include "engine/physics/EdgeCollider.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/AirLavirint.h"
#include "game/combat/FireBallPosition.h"
#include "game/combat/TeslaEnemy.h"
#include "game/combat/TeslaEnemy1.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;
using mokiri::MokiriPlane;

/// The lanes a row of `n` fireballs takes with `seed`.
std::vector<float> Row(int n, uint64_t seed) {
    HazardFixture f;
    // Seeded after the fixture is built, because its constructor seeds the same generator with 7;
    // the other way round, the row would be drawn from 7 whatever `seed` is.
    engine::Random::Game().Seed(seed);
    GameObject* row = HazardFixture::Object("Fireballs");
    // The start position is off the lanes (x is 1) and has y and z other than 0, so the checks
    // below pass only if the component wrote all three coordinates.
    for (int i = 0; i < n; ++i) HazardFixture::Object("Fireball", row, {1, 2, 3});
    row->AddComponent<mokiri::FireBallPosition>();
    f.Frames(1);
    std::vector<float> lanes;
    for (int i = 0; i < n; ++i) {
        const Vec3 p = row->Child(static_cast<std::size_t>(i))->LocalPosition();
        EXPECT_EQ(p.y, 0);
        EXPECT_EQ(p.z, 0);
        lanes.push_back(p.x);
    }
    return lanes;
}

TEST(FireBallPosition, AnyLaneForOneFireballNeverTheSameLaneTwiceInARow) {
    // These small whole numbers are exact in float, so the lookup by equality in the set works.
    const std::set<float> all{-10, -5, 0, 5, 10};
    std::set<float> single;
    for (uint64_t seed = 1; seed <= 80; ++seed) {
        // One draw per seed: the comparison after the loop needs the 80 draws to reach all five
        // lanes and nothing else.
        single.insert(Row(1, seed)[0]);
        const std::vector<float> lanes = Row(6, seed);
        for (std::size_t i = 0; i < lanes.size(); ++i) {
            EXPECT_TRUE(all.count(lanes[i])) << lanes[i];
            // Only direct neighbours are compared: -10, 0, -10 is allowed, -10, -10 is not. The
            // first fireball has no neighbour before it.
            if (i > 0) {
                EXPECT_NE(lanes[i], lanes[i - 1]) << "seed " << seed << " fireball " << i;
            }
        }
    }
    EXPECT_EQ(single, all);
}

TEST(AirLavirint, EachChainIsDrawnAndHitAlongItsWholePolyline) {
    EnemyFixture f;
    f.Fly();
    // With no armor the loss can be compared with the bare `maceDamage`, and 1000 health leaves
    // room for it.
    MokiriPlane::armor = 0;
    MokiriPlane::health = 1000;
    const Vec3 planeAt = f.plane->gameObject().Position();
    GameObject* maze = HazardFixture::Object("Maze", nullptr, planeAt + Vec3{0, 5, 0});
    // The chain's only segment crosses the plane, 5 units below the chain's origin (where an
    // edge collider left at its default shape would lie); its mines are far from the plane.
    GameObject* chain = HazardFixture::Object("Chain", maze);
    chain->SetLayer("EnemyBullet");
    chain->SetTag("Mace");
    auto* edge = chain->AddComponent<engine::EdgeCollider>();
    // The maze sits 5 above the plane, so the segment's midpoint (0, -5) falls on the plane
    // itself, while each mine is about 7.8 units from it. The order here becomes the child order,
    // and so the order of the polyline's points.
    const Vec3 mines[] = {{-6, 0, 0}, {6, -10, 0}};
    for (const Vec3& at : mines) HazardFixture::Object("AirMine", chain, at)->AddComponent<engine::LineRenderer>();
    // A chain of one mine has no segment: its collider is switched off rather than left as it was.
    GameObject* lone = HazardFixture::Object("LoneMine", maze, {20, 0, 0});
    auto* loneEdge = lone->AddComponent<engine::EdgeCollider>();
    HazardFixture::Object("AirMine", lone);
    maze->AddComponent<mokiri::AirLavirint>();
    f.Frames(2);

    // The collider's points are local to the chain and equal the mines' local positions; the
    // line's ends further down are compared in world space.
    EXPECT_EQ(edge->points, (std::vector<engine::Vec2>{{-6, 0}, {6, -10}}));
    const auto* line = chain->Child(0)->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->PositionCount(), 2);
    EXPECT_EQ(line->GetPosition(0), chain->Child(0)->Position());
    EXPECT_EQ(line->GetPosition(1), chain->Child(1)->Position());
    EXPECT_EQ(chain->Child(1)->GetComponent<engine::LineRenderer>()->PositionCount(), 0);  // the last mine
    EXPECT_FALSE(loneEdge->Enabled());
    // Exactly one hit's worth: a second hit within the two frames would break the equality.
    EXPECT_EQ(MokiriPlane::health, 1000 - f.mokiriPlane->maceDamage);
    // Were the damage 0, the check above would pass without any hit.
    EXPECT_GT(f.mokiriPlane->maceDamage, 0);
}

TEST(TeslaEnemy, PlaysTheDeathClipOfTheSideThatIsGoneOnce) {
    struct Case {
        bool left, right;
        const char* clip;  // null: nothing plays
    };
    // When both heads are gone by the same frame, the left clip takes precedence.
    const Case cases[] = {
        {true, true, nullptr},
        {true, false, "TeslaDeathRight"},
        {false, true, "TeslaDeathLeft"},
        {false, false, "TeslaDeathLeft"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + std::to_string(c.right));
        HazardFixture f;
        GameObject* pair = HazardFixture::Object("TeslaPair");
        engine::Animation* clips = HazardFixture::Clips(pair, {"TeslaDeathLeft", "TeslaDeathRight"});
        // Builds side / AnimationHolder / RocketKamikazeHolder under the pair and returns the
        // innermost object, which is the one the test switches off.
        auto head = [&](const char* side) {
            GameObject* holder = HazardFixture::Object("AnimationHolder", HazardFixture::Object(side, pair));
            return HazardFixture::Object("RocketKamikazeHolder", holder);
        };
        GameObject* left = head("EnemyTeslaHeadLeft");
        GameObject* right = head("EnemyTeslaHeadRight");
        auto* tesla = pair->AddComponent<mokiri::TeslaEnemy>();
        // Both heads are still active here, and by the end of this frame the component has to hold
        // them; the case is applied only afterwards.
        f.Frames(1);
        EXPECT_EQ(tesla->LeftPlane.Get(), left);
        EXPECT_EQ(tesla->RightPlane.Get(), right);
        left->SetActive(c.left);
        right->SetActive(c.right);
        f.Frames(1);
        EXPECT_EQ(tesla->animPlayed, c.clip != nullptr);
        EXPECT_EQ(clips->IsPlaying(), c.clip != nullptr);
        if (!c.clip) continue;
        EXPECT_TRUE(clips->IsPlaying(c.clip));
        // Once: the other head going as well changes nothing.
        left->SetActive(false);
        right->SetActive(false);
        f.Frames(1);
        // The telling case is the one where only the right head went first: a fresh choice with
        // both gone would give TeslaDeathLeft, so TeslaDeathRight still playing shows that the
        // choice is made once.
        EXPECT_TRUE(clips->IsPlaying(c.clip));
    }
}

TEST(TeslaEnemy1, TheDeadPlaneSlidesIntoTheLivingOneOtherwiseBothAreParked) {
    struct Case {
        bool firstAlive, secondAlive;
    };
    const Vec3 parked = mokiri::TeslaEnemy1::kParked;
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}, Case{false, false}}) {
        SCOPED_TRACE(std::to_string(c.firstAlive) + std::to_string(c.secondAlive));
        EnemyFixture f;
        GameObject* pair = HazardFixture::Object("TeslaPlanes", nullptr, {0, f.CameraY() + 5, 0});
        auto plane = [&](const char* slot) {
            GameObject* holder = HazardFixture::Object("AnimationHolder", HazardFixture::Object(slot, pair));
            GameObject* p = HazardFixture::Object("EnemiePlane", holder);
            p->AddComponent<mokiri::Enemy>();
            p->AddComponent<engine::LineRenderer>();
            return p;
        };
        GameObject* first = plane("First");
        GameObject* second = plane("Second");
        auto* tesla = pair->AddComponent<mokiri::TeslaEnemy1>();
        tesla->speed = 6;  // a tenth of the way a frame
        // Health and positions are set after this frame, so nothing the components do while
        // starting can overwrite the case.
        f.Frames(1);
        ASSERT_EQ(tesla->FirstPlane.Get(), first);
        ASSERT_EQ(tesla->SecondPlane.Get(), second);
        first->GetComponent<mokiri::Enemy>()->health = c.firstAlive ? 100 : 0;
        second->GetComponent<mokiri::Enemy>()->health = c.secondAlive ? 100 : 0;
        const Vec3 a{-4, f.CameraY() + 5, 0}, b{6, f.CameraY() + 5, 0};
        first->SetPosition(a);
        second->SetPosition(b);
        f.Frames(1);

        // Both alive and both dead share one outcome, the parking place, so it is the default and
        // only the mixed cases replace it.
        Vec3 firstAt = parked, secondAt = parked;
        // The planes are 10 apart, at x -4 and 6, so one step covers 1 unit: a dead second plane
        // goes from 6 to 5, a dead first one from -4 to -3. The living plane stays where it was
        // put.
        if (c.firstAlive != c.secondAlive) {
            firstAt = c.firstAlive ? a : a + (b - a) * 0.1f;
            secondAt = c.secondAlive ? b : b + (a - b) * 0.1f;
        }
        EXPECT_NEAR(engine::Distance(first->Position(), firstAt), 0, 1e-3f);
        EXPECT_NEAR(engine::Distance(second->Position(), secondAt), 0, 1e-3f);
        const auto* firstLine = first->GetComponent<engine::LineRenderer>();
        const auto* secondLine = second->GetComponent<engine::LineRenderer>();
        ASSERT_EQ(firstLine->PositionCount(), 2);
        // Compared exactly with the positions after the move, so the lines have to be set after
        // the planes are moved in the same frame; set earlier, they would trail by a step. Each
        // line starts at its own plane and ends at the other.
        EXPECT_EQ(firstLine->GetPosition(0), first->Position());
        EXPECT_EQ(firstLine->GetPosition(1), second->Position());
        EXPECT_EQ(secondLine->GetPosition(0), second->Position());
        EXPECT_EQ(secondLine->GetPosition(1), first->Position());
    }
}

}  // namespace
}  // namespace testing_combat
