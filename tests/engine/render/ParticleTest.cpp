// Particle emitters: steady emission, lifetimes, particles that components rewrite, and a
// picture-only source of chance.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "tests/engine/render/RenderFixture.h"

using namespace testing_render;
using engine::ParticleSystem;
using engine::Vec3;

namespace {
// At 30 a second and half a second of life, a running emitter settles at about 15 live particles.
ParticleSystem* MakeEmitter(Vec3 at = {}) {
    auto* o = engine::GameObject::Create("Sparks");
    o->SetPosition(at);
    auto* p = o->AddComponent<ParticleSystem>();
    p->emissionRate = 30;
    p->startLifetime = 0.5f;
    p->startSpeed = 4;
    return p;
}
}  // namespace

TEST(Particles, EmitAtTheirRateAndLiveTheirLifetime) {
    RenderFixture f;
    auto* p = MakeEmitter();
    // 15 frames of 1/60 s at 30 a second make 7.5 particles, hence 7 give or take one.
    f.Frames(15);  // a quarter second at 30 a second
    EXPECT_NEAR(p->ParticleCount(), 7, 1);
    f.Frames(45);  // one second: only the last half second's particles still live
    EXPECT_NEAR(p->ParticleCount(), 15, 1);
    for (const engine::Particle& q : p->Particles()) {
        EXPECT_GT(q.remainingLifetime, 0);
        EXPECT_LE(q.remainingLifetime, q.startLifetime);
        EXPECT_LE(Distance(q.position, Vec3{}), 4 * 0.5f + 1e-3f);  // never farther than speed x lifetime
    }
    p->Stop();
    // 40 frames are 0.67 s, longer than the 0.5 s lifetime, so particles already in flight when
    // the emitter stopped have run out.
    f.Frames(40);
    EXPECT_EQ(p->ParticleCount(), 0);
    EXPECT_FALSE(p->IsPlaying());
}

TEST(Particles, MaxParticlesCapsAndTimeScaleZeroFreezes) {
    RenderFixture f;
    auto* p = MakeEmitter();
    p->maxParticles = 5;
    // One second would emit 30 particles, well over the cap. The long life keeps any from
    // expiring, so index 0 is the same particle before and after the freeze.
    p->startLifetime = 10;
    f.Frames(60);
    EXPECT_EQ(p->ParticleCount(), 5);
    const Vec3 before = p->Particles()[0].position;
    f.engine.clock.timeScale = 0;
    f.Frames(10);
    EXPECT_EQ(p->Particles()[0].position, before);
}

TEST(Particles, RewrittenParticlesKeepTheirNewVelocity) {
    RenderFixture f;
    auto* p = MakeEmitter({10, 0, 0});
    p->worldSpace = true;
    p->startLifetime = 5;
    // Stopped first, so the three particles from Emit are the only ones.
    p->Stop();
    p->Emit(3);
    for (engine::Particle& q : p->Particles()) {
        q.position = {10, 0, 0};
        q.velocity = {0, -6, 0};
    }
    f.Frames(30);  // half a second
    ASSERT_EQ(p->ParticleCount(), 3);
    for (const engine::Particle& q : p->Particles()) {
        // x stays at 10: the emitter's own position must not be added to a world-space particle. y
        // falls by 6 x 0.5 = 3.
        EXPECT_NEAR(q.position.x, 10, 1e-3);
        EXPECT_NEAR(q.position.y, -3, 1e-3);
    }
}

TEST(Particles, SpreadDrawsFromTheVisualSourceOnly) {
    RenderFixture f;
    engine::Random::Game().Seed(42);
    // A twin of the game's source with the same seed. Had the emitter drawn even one number from
    // the game's source, the next values of the two would no longer match.
    engine::Random expected(42);
    auto* p = MakeEmitter();
    p->shape = engine::ParticleShape::Circle;
    p->shapeRadius = 2;
    f.Frames(30);
    ASSERT_GT(p->ParticleCount(), 0);
    EXPECT_EQ(engine::Random::Game().Next(), expected.Next());
    // The spread is real: not every particle went the same way.
    const Vec3 first = p->Particles().front().velocity;
    bool differs = false;
    for (const engine::Particle& q : p->Particles()) differs = differs || Distance(q.velocity, first) > 1e-3f;
    EXPECT_TRUE(differs);
}

TEST(Particles, DrawnWhereTheyAreAndColouredOverLife) {
    RenderFixture f;
    auto* camera = f.MakeCamera();
    auto* p = MakeEmitter();
    p->Stop();
    p->startSize = 3;
    // With no speed the particle stays at the origin, where a size of 3 units covers 24 pixels
    // around the sampled one.
    p->startSpeed = 0;
    p->startLifetime = 10;
    p->sprite = "white";
    p->colorOverLifeStart = {1, 0, 0, 1};
    p->colorOverLifeEnd = {0, 0, 1, 1};
    p->Emit(1);
    f.Frames(1);
    // One frame is 1/600 of its life, so red has only dropped to 254.6, which still rounds to 255.
    EXPECT_EQ(f.PixelAt(*camera, {0, 0, 0}), kRed);
    // One more frame takes 0.0167 s and leaves 0.0133 s, so the particle is still drawn, at more
    // than 99% of the way to blue.
    p->Particles()[0].remainingLifetime = 0.03f;  // less than a frame after this one is left
    f.Frames(1);
    const Rgb late = f.PixelAt(*camera, {0, 0, 0});
    EXPECT_GT(late.b, 240);
    EXPECT_LT(late.r, 15);
}
