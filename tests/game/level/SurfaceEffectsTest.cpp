// The texture scrollers and the spinner: sliding, wrapping, the game clock and slow time.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/AnimatedTexture.h"
#include "game/level/OffsetTexture.h"
#include "game/level/Rotate.h"
#include "tests/game/level/EffectsFixture.h"

using effectstest::EffectsFixture;
using engine::Vec2;
using engine::Vec3;

namespace {

template <typename T>
T* OnSprite(engine::SpriteRenderer*& sprite) {
    auto* o = engine::GameObject::Create("Surface");
    sprite = o->AddComponent<engine::SpriteRenderer>();
    return o->AddComponent<T>();
}

struct OffsetCase {
    const char* what;
    float speedX, speedY;
    Vec2 start;
    double seconds;
    float timeScale;
    Vec2 expected;
};

}  // namespace

TEST(OffsetTexture, SlidesWrapsAndFollowsGameTime) {
    const float step = 1.0f / 60.0f;
    const OffsetCase cases[] = {
        {"default: half a height in 12.5 s", 0, 25, {0, 0}, 12.5, 1, {0, 0.5f}},
        {"slow time slides a tenth as fast", 0, 25, {0, 0}, 12.5, 0.1f, {0, 0.05f}},
        {"paused: nothing moves", 2, 25, {0.25f, 0.5f}, 2, 0, {0.25f, 0.5f}},
        {"y at 1 sends x back too", 0, 25, {0.3f, 1}, step, 1, {0, step / 25}},
        {"x at 1 sends y back too", 2, 0, {1, 0.4f}, step, 1, {step / 2, 0}},
        {"past a whole height it starts over", 0, 25, {0, 0}, 30, 1, {0, 0.2f}},
        {"both ways at once", 4, 8, {0, 0}, 2, 1, {0.5f, 0.25f}},
        {"negative speeds run back and never wrap", -4, -25, {0, 0}, 30, 1, {-7.5f, -1.2f}},
    };
    for (const OffsetCase& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsFixture f;
        engine::SpriteRenderer* sprite = nullptr;
        auto* scroller = OnSprite<mokiri::OffsetTexture>(sprite);
        scroller->offsetSpeedX = c.speedX;
        scroller->offsetSpeedY = c.speedY;
        sprite->GetMaterial().mainTextureOffset = c.start;
        f.Seconds(c.seconds, c.timeScale);
        const Vec2 got = sprite->GetMaterial().mainTextureOffset;
        EXPECT_NEAR(got.x, c.expected.x, 2e-3f);
        EXPECT_NEAR(got.y, c.expected.y, 2e-3f);
    }
}

TEST(OffsetTexture, DefaultsAndOwnMaterial) {
    EffectsFixture f;
    engine::SpriteRenderer* a = nullptr;
    auto* scroller = OnSprite<mokiri::OffsetTexture>(a);
    EXPECT_EQ(scroller->offsetSpeedX, 0);
    EXPECT_EQ(scroller->offsetSpeedY, 25);
    // A second sprite of the same picture keeps its place.
    auto* b = engine::GameObject::Create("Other")->AddComponent<engine::SpriteRenderer>();
    f.Seconds(1);
    EXPECT_GT(a->GetMaterial().mainTextureOffset.y, 0);
    EXPECT_EQ(b->GetMaterial().mainTextureOffset.y, 0);
    // Switched off (as the warp zone waits for its boss), it holds still.
    scroller->SetEnabled(false);
    const float held = a->GetMaterial().mainTextureOffset.y;
    f.Seconds(1);
    EXPECT_EQ(a->GetMaterial().mainTextureOffset.y, held);
}

TEST(AnimatedTexture, OffsetIsGameTimeTimesSpeedUnwrapped) {
    EffectsFixture f;
    engine::SpriteRenderer* sprite = nullptr;
    auto* water = OnSprite<mokiri::AnimatedTexture>(sprite);
    EXPECT_EQ(water->scrollSpeed, 0.5f);
    sprite->GetMaterial().mainTextureOffset = {0.7f, 0};
    f.Seconds(3);  // 1.5 heights: past 1, not wrapped; x goes to 0
    EXPECT_NEAR(sprite->GetMaterial().mainTextureOffset.x, 0, 1e-6f);
    EXPECT_NEAR(sprite->GetMaterial().mainTextureOffset.y, 1.5f, 1e-3f);
    f.Seconds(2, 0.1f);  // 0.2 s of game time
    EXPECT_NEAR(sprite->GetMaterial().mainTextureOffset.y, 1.6f, 1e-3f);
    // The offset is worked out from the clock, not added up: a new speed applies to all the time so far.
    water->scrollSpeed = 2;
    f.Frames(1);
    const double now = engine::Time::Now();
    EXPECT_NEAR(sprite->GetMaterial().mainTextureOffset.y, now * 2, 1e-3);
}

TEST(Rotate, SpinsAboutYKeepingItsTilt) {
    struct Case {
        const char* what;
        float timeScale;
        float spun;  // degrees after one real second
    };
    const Case cases[] = {{"normal time", 1, 100}, {"slow time", 0.1f, 10}, {"paused", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsFixture f;
        auto* o = engine::GameObject::Create("RadarDish");
        o->SetLocalEulerAngles({20, 300, -15});
        auto* spin = o->AddComponent<mokiri::Rotate>();
        spin->angle = {0, 0, 0};  // whatever the content wrote, the start takes the object's own
        f.Frames(1);
        EXPECT_NEAR(spin->angle.x, 20, 1e-4f);
        f.Seconds(1, c.timeScale);
        const Vec3 e = o->LocalEulerAngles();
        EXPECT_NEAR(e.x, 20, 1e-4f);
        EXPECT_NEAR(e.z, -15, 1e-4f);
        // One frame of the sixty-one ran before the second began.
        EXPECT_NEAR(engine::DeltaAngle(300 + 100.0f / 60, e.y), c.spun, 1e-2f);
        EXPECT_EQ(e, spin->angle);
    }
}
