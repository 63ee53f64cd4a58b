// The particle steerers: the target found by name, the lifetime from the distance, and every aged
// particle aimed from the emitter at the target so that it arrives as it expires.
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "game/level/ParticleFollow.h"
#include "game/level/ParticleFollowPublicTarget.h"
#include "tests/game/level/EffectsFixture.h"

using effectstest::EffectsFixture;
using engine::GameObject;
using engine::Vec3;

namespace {

// Steering runs in the update, before the emitter ages its particles, so after a frame both the
// ones born in it and the ones it aged for the first time still fly as they were emitted.
bool Steered(const engine::Particle& p) { return p.startLifetime - p.remainingLifetime > 1.0f / 60 + 1e-4f; }

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// A row of numbered emitters under one parent, as a banner holds them.
struct Row {
    explicit Row(std::initializer_list<const char*> names, Vec3 step = {3, 4, 3}) {
        holder = GameObject::Create("Sparkles");
        Vec3 at;
        for (const char* name : names) {
            GameObject* o = GameObject::Create(name, holder);
            o->SetPosition(at);
            at += step;
            auto* emitter = o->AddComponent<engine::ParticleSystem>();
            emitter->startSpeed = 0;
            emitter->shapeRadius = 0;
            emitter->shapeAngle = 0;
            emitter->emissionRate = 30;
            emitters.push_back(emitter);
            follows.push_back(o->AddComponent<mokiri::ParticleFollow>());
        }
    }
    GameObject* holder = nullptr;
    std::vector<engine::ParticleSystem*> emitters;
    std::vector<mokiri::ParticleFollow*> follows;
};

}  // namespace

TEST(ParticleFollow, NextNameCountsTheLastDigitUp) {
    const std::pair<const char*, const char*> cases[] = {
        {"Sparkle3", "Sparkle4"}, {"Sparkle9", "Sparkle10"}, {"0", "1"},
        {"Star10", "Star11"},     {"Sparkle", ""},           {"", ""},
        {"Ring 7b", ""},
    };
    for (auto [name, next] : cases) EXPECT_EQ(mokiri::ParticleFollow::NextName(name), next) << name;
}

TEST(ParticleFollow, FindsItsSiblingAndLivesForTheFlightInXY) {
    EffectsFixture f;
    Row row({"Sparkle3", "Sparkle4", "Sparkle9", "Sparkle10"});
    f.Frames(1);
    EXPECT_EQ(row.follows[0]->FinishObject.Get(), &row.emitters[1]->gameObject());
    EXPECT_EQ(row.follows[2]->FinishObject.Get(), &row.emitters[3]->gameObject());
    // 3, 4 apart in x-y (5 units) and 3 in z; speed 10: half a second, z left out.
    EXPECT_NEAR(row.emitters[0]->startLifetime, 0.5f, 1e-5f);
    EXPECT_EQ(row.follows[0]->speed, 10);
}

TEST(ParticleFollow, WithoutATargetItSaysSoOnceAndStaysIdle) {
    for (const char* name : {"Sparkle", "Sparkle5"}) {
        SCOPED_TRACE(name);
        EffectsFixture f;
        Row row({name, "Sparkle7"});
        row.emitters[0]->startSpeed = 4;
        row.emitters[0]->startLifetime = 2;
        f.Frames(60);
        EXPECT_FALSE(row.follows[0]->FinishObject);
        EXPECT_EQ(row.emitters[0]->startLifetime, 2);
        ASSERT_GT(row.emitters[0]->ParticleCount(), 0);
        for (const engine::Particle& p : row.emitters[0]->Particles()) ExpectNear(p.velocity, {0, 4, 0});
        int lines = 0;
        for (const std::string& line : engine::Logger::Get().Lines())
            lines += line.find("ParticleFollow: Sparkles/" + std::string(name) + " ") != std::string::npos;
        EXPECT_EQ(lines, 1);
    }
}

TEST(ParticleFollow, AgedParticlesFlyFromTheEmitterAndArriveAsTheyExpire) {
    EffectsFixture f;
    Row row({"Sparkle3", "Sparkle4"});
    row.emitters[0]->startSpeed = 5;  // what a newborn keeps until its first steered frame
    engine::ParticleSystem& emitter = *row.emitters[0];
    const Vec3 target = row.emitters[1]->gameObject().Position();
    f.Frames(20);
    for (const engine::Particle& p : emitter.Particles()) {
        if (Steered(p))
            ExpectNear(p.velocity, Vec3{6, 8, 6});  // (3, 4, 3) in 0.5 s: the full 3-D distance
        else
            ExpectNear(p.velocity, Vec3{0, 5, 0});
    }
    // The oldest particle, about to expire, is within one frame's flight of the target.
    f.Frames(15);
    const engine::Particle* oldest = &emitter.Particles().front();
    for (const engine::Particle& p : emitter.Particles())
        if (p.remainingLifetime < oldest->remainingLifetime) oldest = &p;
    ASSERT_LT(oldest->remainingLifetime, 1.0f / 30);
    const float frameOfFlight = Vec3{6, 8, 6}.Length() / 60;
    EXPECT_LT(Distance(oldest->position, target), 2 * frameOfFlight + 0.1f);

    // Moving the target (or the emitter) re-aims every aged particle from the emitter, not from
    // where each one is; the lifetime of new particles stays what the start made it.
    row.emitters[1]->gameObject().SetPosition({-2, 4, 0});
    f.Frames(1);
    int aged = 0;
    for (const engine::Particle& p : emitter.Particles())
        if (Steered(p)) ExpectNear(p.velocity, Vec3{-4, 8, 0}), ++aged;
    EXPECT_GT(aged, 5);
    emitter.gameObject().SetPosition({-2, 0, 0});
    f.Frames(1);
    for (const engine::Particle& p : emitter.Particles())
        if (Steered(p)) ExpectNear(p.velocity, Vec3{0, 8, 0});
    EXPECT_NEAR(emitter.startLifetime, 0.5f, 1e-5f);
}

TEST(ParticleFollowPublicTarget, SteersToTheTargetItIsGivenInAnySpace) {
    struct Case {
        const char* what;
        bool worldSpace;
        Vec3 rotation;
        float scale;
    };
    const Case cases[] = {
        {"world space", true, {0, 0, 90}, 2},
        {"own space, turned and scaled", false, {0, 0, 90}, 2},
        {"own space, plain", false, {0, 0, 0}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EffectsFixture f;
        GameObject* goal = GameObject::Create("StarCounter");
        goal->SetPosition({6, 9, -1});
        GameObject* o = GameObject::Create("Pickup");
        o->SetPosition({0, 1, 0});
        o->SetLocalEulerAngles(c.rotation);
        o->SetLocalScale({c.scale, c.scale, c.scale});
        auto* emitter = o->AddComponent<engine::ParticleSystem>();
        emitter->worldSpace = c.worldSpace;
        emitter->emissionRate = 30;
        auto* follow = o->AddComponent<mokiri::ParticleFollowPublicTarget>();
        follow->FinishObject.Reset(goal);
        follow->speed = 5;
        f.Frames(10);
        EXPECT_NEAR(emitter->startLifetime, 2, 1e-5f);  // 10 units in x-y at 5 a second
        int aged = 0;
        for (const engine::Particle& p : emitter->Particles()) {
            if (!Steered(p)) continue;
            ++aged;
            const Vec3 worldVelocity = c.worldSpace ? p.velocity : o->TransformDirection(p.velocity);
            ExpectNear(worldVelocity, Vec3{6, 8, -1} / 2);
        }
        EXPECT_GT(aged, 0);
    }
}

TEST(ParticleFollowPublicTarget, WithoutATargetNothingIsSteered) {
    EffectsFixture f;
    GameObject* o = GameObject::Create("Pickup");
    auto* emitter = o->AddComponent<engine::ParticleSystem>();
    emitter->emissionRate = 30;
    o->AddComponent<mokiri::ParticleFollowPublicTarget>();
    f.Frames(20);
    EXPECT_EQ(emitter->startLifetime, 1);
    for (const engine::Particle& p : emitter->Particles()) EXPECT_NEAR(p.velocity.Length(), emitter->startSpeed, 1e-4f);
    EXPECT_TRUE(engine::Logger::Get().Contains("ParticleFollowPublicTarget: Pickup has no FinishObject"));
}
