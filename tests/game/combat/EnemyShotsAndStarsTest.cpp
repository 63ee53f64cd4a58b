// What enemies leave in the air: their pooled shots, straight and aimed, and the stars the
// plane's magnet pulls in.
#include <gtest/gtest.h>

#include <cmath>

#include "EnemyFixture.h"
#include "engine/core/Spawn.h"
#include "game/combat/EnemyBullet.h"
#include "game/combat/EnemyDamage.h"
#include "game/combat/StarDestroyer.h"

namespace testing_combat {
namespace {

using engine::GameObject;
using engine::Vec3;
using mokiri::EnemyBullet;

struct PoolShotFixture : EnemyFixture {
    /// A resting bullet of the shared pool: straight ones first, then aimed (the pool mixes them).
    EnemyBullet* Resting(bool straight) {
        for (std::size_t i = 0; i < pool->ChildCount(); ++i)
            if (auto* b = pool->Child(i)->GetComponent<EnemyBullet>(); b->available && b->FireStraight == straight)
                return b;
        return nullptr;
    }
    void Launch(EnemyBullet* b, Vec3 from) {
        b->enemyPosition = from;
        b->initialized = true;
    }
};

TEST(EnemyBullet, TheSharedPoolHoldsStraightAndAimedShotsThatHurt) {
    EnemyFixture f;
    ASSERT_GE(f.pool->ChildCount(), 30u);
    int aimed = 0;
    for (std::size_t i = 0; i < f.pool->ChildCount(); ++i) {
        GameObject* b = f.pool->Child(i);
        ASSERT_NE(b->GetComponent<EnemyBullet>(), nullptr);
        ASSERT_NE(b->GetComponent<mokiri::EnemyDamage>(), nullptr);
        EXPECT_EQ(b->Layer(), "EnemyBullet");
        aimed += b->GetComponent<EnemyBullet>()->FireStraight ? 0 : 1;
    }
    EXPECT_GT(aimed, 0);
    EXPECT_LT(aimed, static_cast<int>(f.pool->ChildCount()));
}

TEST(EnemyBullet, AStraightShotFallsAlongItsOwnDownAxisFromWhereItWasLaunched) {
    PoolShotFixture f;
    EnemyBullet* b = f.Resting(true);
    GameObject& o = b->gameObject();
    const float z = o.Position().z;
    const Vec3 from{3, f.CameraY() + 10, 7};
    f.Launch(b, from);
    f.Frames(1);
    // Launched: at the launch point with its own depth, not moved yet.
    EXPECT_EQ(o.Position(), (Vec3{from.x, from.y, z}));
    EXPECT_FALSE(b->available);
    f.plane->gameObject().SetPosition({-8, f.CameraY() - 10, 0});  // the plane does not matter
    f.Frames(30);
    EXPECT_FLOAT_EQ(o.Position().x, from.x);
    EXPECT_NEAR(o.Position().y, from.y - b->speed * 0.5f, 0.01f);
}

TEST(EnemyBullet, AnAimedShotKeepsTheDirectionItHadAtLaunch) {
    PoolShotFixture f;
    EnemyBullet* b = f.Resting(false);
    GameObject& o = b->gameObject();
    const Vec3 from{6, f.CameraY() + 8, 0};
    const Vec3 planeAt = f.plane->gameObject().Position();
    f.Launch(b, from);
    f.Frames(1);
    f.plane->gameObject().SetPosition({-10, planeAt.y + 5, planeAt.z});  // dodges after the launch
    f.Frames(20);
    const engine::Vec2 flown = (o.Position() - from).xy();
    const engine::Vec2 aim = (planeAt - from).xy();
    EXPECT_GT(flown.Length(), 1.0f);
    EXPECT_NEAR(flown.Normalized().x, aim.Normalized().x, 1e-3f);
    EXPECT_NEAR(flown.Normalized().y, aim.Normalized().y, 1e-3f);
}

TEST(EnemyBullet, GoesBackToItsPoolWhenToldOrWhenItLeavesTheView) {
    for (bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "ResetBullet sent by name" : "out of view");
        PoolShotFixture f;
        EnemyBullet* b = f.Resting(true);
        f.Launch(b, {0, f.CameraY() + 15, 0});
        f.Frames(2);
        ASSERT_FALSE(b->available);
        if (byName) {
            EXPECT_EQ(b->gameObject().SendMessage("ResetBullet"), 1);
        } else {
            // Straight down through the view and out at the bottom: 35 units at 12 a second.
            f.Frames(60 * 4);
        }
        EXPECT_TRUE(b->available);
        EXPECT_EQ(b->gameObject().LocalPosition(), (Vec3{0, 0, 0}));
        b->ResetBullet();  // a resting bullet stays as it is
        EXPECT_TRUE(b->available);
    }
}

// ---------------------------------------------------------------- stars

struct StarFixture : EnemyFixture {
    GameObject* Star(Vec3 at) {
        GameObject* star = engine::Spawn("StarHolder", at, {0, 0, 0});
        Frames(1);
        return star;
    }
    static mokiri::StarDestroyer* Pull(GameObject* star) {
        return star->Find("StarAnimation/Star")->GetComponent<mokiri::StarDestroyer>();
    }
};

TEST(StarDestroyer, TheMagnetPullsTheStarToThePlaneAtItsOwnDepth) {
    StarFixture f;
    const Vec3 plane = f.plane->gameObject().Position();
    GameObject* star = f.Star({plane.x + 6, plane.y + 8, -45});
    GameObject* moving = star->Find("StarAnimation");
    f.Toucher("Magnet", moving->Position(), "Default");
    f.Frames(1);
    ASSERT_TRUE(f.Pull(star)->dragging);
    const Vec3 before = moving->Position();
    f.Frames(6);
    const Vec3 after = moving->Position();
    const float stepped = engine::Distance(before.xy(), after.xy());
    EXPECT_NEAR(stepped, 25 * 0.1f, 0.05f);  // 25 units a second
    EXPECT_FLOAT_EQ(after.z, before.z);
    // Straight at the plane.
    const engine::Vec2 way = (after - before).xy().Normalized(), wanted = (plane - before).xy().Normalized();
    EXPECT_NEAR(way.x, wanted.x, 1e-3f);
    EXPECT_NEAR(way.y, wanted.y, 1e-3f);

    // Without the pull the star stays where it is.
    f.Pull(star)->dragging = false;
    f.Frames(2);
    const Vec3 stopped = moving->Position();
    f.Frames(10);
    EXPECT_EQ(moving->Position(), stopped);
}

TEST(StarDestroyer, AStarTheViewHasPassedRemovesItsWholeCopy) {
    struct Case {
        float dy;  // where the star goes out of view, from the camera's height
        bool removed;
    };
    const Case cases[] = {{-30, true}, {30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dy);
        StarFixture f;
        GameObject* star = f.Star({0, f.CameraY(), -45});
        engine::Ref<GameObject> whole(star);
        f.Frames(1);
        star->SetPosition({0, f.CameraY() + c.dy, -45});
        f.Frames(2);
        EXPECT_EQ(!whole, c.removed);
    }
}

}  // namespace
}  // namespace testing_combat
