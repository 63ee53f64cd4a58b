// Air waves in a stage: a marker meeting the view's "Spawn" trigger sends its wave and paints it,
// the wave travels with the view, launches its slots in turn and goes after its last path; a
// long-bullet volley fires while its gun is shown and then lets go of it. The waves here are
// small ones built in the test, served under the catalogue's names.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Spawn.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/EnemySpawn.h"
#include "game/level/LongBullets.h"
#include "game/level/SetEnemyWave.h"
#include "game/services/SoundManager.h"

namespace {

using engine::GameObject;
using mokiri::waves::WaveId;

constexpr const char* kPath = "Demo/LoopTheLoop";  // a once clip of 1.8 s
// The end times expected below are built from this length, so it has to match the clip named by
// kPath.
constexpr double kPathLength = 1.8;
constexpr const char* kBody = "enemies/TankStatic";
constexpr const char* kHit = "enemies/TankStaticHit";
constexpr const char* kPropeller = "enemies/TankTurret";

/// The repository's content, plus templates made in code.
struct FixtureContent final : engine::ContentSource {
    explicit FixtureContent(engine::ContentSource& source) : real(source) {}
    const std::vector<std::string>& BuildList() const override { return real.BuildList(); }
    bool PrepareScene(std::string_view name, engine::PreparedScene& out, std::string& error) override {
        return real.PrepareScene(name, out, error);
    }
    // Templates made in the test are looked up first, so a served wave still comes out while
    // hideCatalogue is set. Hiding touches just this call: a path under "EnemyWaves/" that was not
    // served fails with an error text and null, and other paths go to the real content.
    std::unique_ptr<GameObject> Instantiate(std::string_view path, std::string& error) override {
        if (auto it = made.find(path); it != made.end()) return it->second();
        if (hideCatalogue && path.starts_with("EnemyWaves/")) {
            error = "hidden by the test";
            return nullptr;
        }
        return real.Instantiate(path, error);
    }
    bool HasResource(std::string_view path) const override { return made.count(path) || real.HasResource(path); }
    engine::LayerRules Layers() const override { return real.Layers(); }

    engine::ContentSource& real;
    // Holds factories, not objects, because an instance is handed over to its caller and the next
    // call needs a new one. The transparent std::less<> lets find and count take a string_view
    // without building a string.
    std::map<std::string, std::function<std::unique_ptr<GameObject>()>, std::less<>> made;
    bool hideCatalogue = false;  // as if the content had no waves
};

/// A slot's first child carries the path clip, with the plane inside it: its child 0 a propeller,
/// its child 1 the hit overlay.
std::unique_ptr<GameObject> FixtureWave(int slots, float timeBetweenSpawn) {
    auto root = GameObject::CreateDetached("FixtureWave");
    root->AddComponent<mokiri::EnemySpawn>()->timeBetweenSpawn = timeBetweenSpawn;
    for (int i = 0; i < slots; ++i) {
        GameObject* slot = root->AddChild(GameObject::CreateDetached("Slot" + std::to_string(i + 1)));
        // Spreads the slots three units apart; three slots stand at x = -3, 0 and 3.
        slot->SetLocalPosition({static_cast<float>(3 * i - 3), 0, 0});
        GameObject* holder = slot->AddChild(GameObject::CreateDetached("AnimationHolder"));
        auto* path = holder->AddComponent<engine::Animation>();
        path->clips = {kPath};
        // With automatic play off, a playing clip can only mean that the wave launched that slot,
        // which is what the tests read.
        path->playAutomatically = false;
        GameObject* plane = holder->AddChild(GameObject::CreateDetached("Plane"));
        plane->AddComponent<engine::SpriteRenderer>()->SetSprite(kBody);
        // The propeller has to be added before the overlay: the tests tell the two apart by child
        // index alone.
        plane->AddChild(GameObject::CreateDetached("Propeller"))
            ->AddComponent<engine::SpriteRenderer>()
            ->SetSprite(kPropeller);
        plane->AddChild(GameObject::CreateDetached("EnemyHIT"))
            ->AddComponent<engine::SpriteRenderer>()
            ->SetSprite(kHit);
    }
    return root;
}

// Serves both the slots of a wave and the bullets of a volley, since both keep their clip on child
// 0. The object must have that child.
engine::Animation* PathOf(GameObject* slot) { return slot->Child(0)->GetComponent<engine::Animation>(); }
const std::string& SpriteAt(const GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->Sprite(); }

// Puts the overlay between the engine and the repository's content and loads the sound service,
// whose record Cues reads. Tests change game state through static fields, so they set the ones
// they depend on before the marker or wave runs.
struct WavesFixture : flighttest::FlightFixture {
    WavesFixture() {
        // The overlay member is already built when this body runs, and it must be in place before
        // anything is loaded through the engine.
        engine.SetContent(&overlay);
        Load("Services/SoundManager");
        Frames(1);
    }
    double Seconds(double s) {
        // Adding a half before the cast rounds to the nearest frame, so a product just under a
        // whole number loses none: 0.35 s gives 21 frames.
        Frames(static_cast<int>(s * 60 + 0.5));
        return engine::Time::Now();
    }
    /// Runs frames until `t` seconds after `start`.
    void Until(double start, double t) {
        while (engine::Time::Now() < start + t - 1e-9) Frames(1);
    }
    float CameraY() const { return camera->gameObject().Position().y; }
    int Cues(std::string_view cue) const {
        const auto& record = mokiri::SoundManager::Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](auto& p) { return p.cue == cue; }));
    }
    void Serve(const std::string& path, int slots = 3, float timeBetweenSpawn = 0.35f) {
        // The lambda copies the slot count and the interval, so it stays valid after Serve
        // returns. Serving the same path again replaces the earlier template.
        overlay.made[path] = [=] { return FixtureWave(slots, timeBetweenSpawn); };
    }
    /// The stage's colour objects, as the stage scenes carry them: body sprites by colour and set.
    void ColourObjects() {
        GameObject* holder = GameObject::Create("EnemyColours");
        for (int colour = 0; colour < 3; ++colour)
            for (int set = 1; set <= 3; ++set) {
                // Sets are numbered from 1 while the table is indexed from 0. The sprite is named
                // after its object, so a painted plane shows which object its sprite came from,
                // such as "test/EnemyOrange3".
                const auto name = mokiri::waves::kColourObjects[colour][set - 1];
                GameObject* o = GameObject::Create(std::string(name), holder);
                o->AddComponent<engine::SpriteRenderer>()->SetSprite("test/" + std::string(name));
                o->SetActive(false);
            }
        for (std::string_view name : mokiri::waves::kHitObjects) {
            GameObject* o = GameObject::Create(std::string(name), holder);
            o->AddComponent<engine::SpriteRenderer>()->SetSprite("test/" + std::string(name));
            o->SetActive(false);
        }
    }
    // Builds a marker well above the view and runs one frame so that it has started before a test
    // moves it. The colour objects have to exist by then, because the first test reads Orange3
    // straight afterwards without another frame.
    mokiri::SetEnemyWave* Marker() {
        GameObject* o = GameObject::Create("WaveMarker");
        o->SetLayer("GroundUnit");
        o->SetPosition({0, CameraY() + 40, 0});
        o->AddComponent<engine::BoxCollider>()->size = {1, 1};
        auto* marker = o->AddComponent<mokiri::SetEnemyWave>();
        Frames(1);
        return marker;
    }
    /// Carries the marker onto the view's trigger of that tag and back below it.
    void MeetTrigger(mokiri::SetEnemyWave& marker, const char* tag) {
        // Moves by setting the position, not by flying there, so the marker touches no trigger on
        // the way. The frames in between let the meeting be noticed before the marker leaves
        // again. A trigger of that name must exist in the rig.
        GameObject& o = marker.gameObject();
        o.SetPosition({0, rig->Find(tag)->Position().y, 0});
        Frames(2);
        o.SetPosition({0, CameraY() - 60, 0});
        Frames(1);
    }
    /// The scene roots that are waves.
    int Waves() const {
        int n = 0;
        const engine::Scene* scene = engine.ActiveScene();
        // The condition groups as (not being destroyed and has EnemySpawn) ? 1 : 0. A wave already
        // on its way out is left out, and so is one parented to another object, since just the
        // roots are visited.
        for (std::size_t i = 0; i < scene->RootCount(); ++i)
            n += !scene->Root(i)->Destroying() && scene->Root(i)->GetComponent<mokiri::EnemySpawn>() ? 1 : 0;
        return n;
    }

    FixtureContent overlay{content};
    engine::AudioSystem audio{engine, flighttest::ContentRoot()};
};

TEST(SetEnemyWave, SpawnSendsTheChosenWaveWhereTheMarkerIsAndPaintsOnlyTintableOnes) {
    struct Case {
        int tier, number;
        const char* resource;
        bool tinted;
    };
    // Tier 2 leads to Intermediate, 1 to Basic and 0 to Advanced. Intermediate waves 9 and 10 sit
    // on either side of the limit between keeping their own sprites and being painted.
    const Case cases[] = {
        {2, 9, "EnemyWaves/Intermediate/EnemyWaveIntermediate9", false},
        {2, 10, "EnemyWaves/Intermediate/EnemyWaveIntermediate10", true},
        {1, 24, "EnemyWaves/Basic/EnemyWaveBasic24", true},
        {0, 2, "EnemyWaves/Advanced/EnemyWaveAdvanced2", true},  // a marker that never drew
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.resource);
        WavesFixture f;
        f.Serve(c.resource);
        f.ColourObjects();
        mokiri::MokiriPlane::enemyLevelIndex = 36;  // always orange
        mokiri::LevelGenerator::terrainsPassed = 9;
        // The expected resource name depends on this number, and on the tier set below, still
        // standing when the wave is sent.
        mokiri::SetEnemyWave::randomNumber = c.number;
        mokiri::SetEnemyWave* marker = f.Marker();
        marker->randomLevelOfEnemy = c.tier;
        marker->currentStage = 7;  // the third sprite set
        EXPECT_EQ(marker->Orange3, "test/EnemyOrange3");
        EXPECT_EQ(marker->Hit3, "test/Enemy3Hit");

        f.MeetTrigger(*marker, "EnemyKill");  // other triggers do nothing
        EXPECT_EQ(f.Waves(), 0);

        f.MeetTrigger(*marker, "Spawn");
        ASSERT_EQ(f.Waves(), 1);
        // Dropping 11 characters removes "EnemyWaves/", which leaves a name such as
        // "Basic/EnemyWaveBasic24".
        EXPECT_EQ(marker->SetNameOfEnemy(), std::string_view(c.resource).substr(11));
        GameObject* wave = marker->EnemyWave.Get();
        ASSERT_NE(wave, nullptr);
        // By now the marker has been carried 60 units below the view, so a match with the
        // trigger's height shows that the wave stayed where it was sent and did not follow the
        // marker.
        EXPECT_NEAR(wave->Position().y, f.rig->Find("Spawn")->Position().y, 0.01);
        // Expected in the unpainted case too: the tint is drawn for that wave as well, it is just
        // not put on the planes.
        EXPECT_EQ(marker->DrawnTint().colour, mokiri::waves::kOrange);
        for (std::size_t i = 0; i < wave->ChildCount(); ++i) {
            // Walks from the slot through its AnimationHolder to the plane. Body and overlay
            // change together, while the propeller keeps its sprite in painted waves too.
            const GameObject* plane = wave->Child(i)->Child(0)->Child(0);
            EXPECT_EQ(SpriteAt(plane), c.tinted ? "test/EnemyOrange3" : kBody);
            EXPECT_EQ(SpriteAt(plane->Child(1)), c.tinted ? "test/Enemy3Hit" : kHit);
            EXPECT_EQ(SpriteAt(plane->Child(0)), kPropeller);
        }
    }
}

// ColourObjects is not called here, so the marker finds no sprites to paint with and must leave
// the plane's body as the template made it.
TEST(SetEnemyWave, WithoutColourObjectsAWaveKeepsItsOwnSprites) {
    WavesFixture f;
    f.Serve("EnemyWaves/Basic/EnemyWaveBasic3");
    mokiri::LevelGenerator::terrainsPassed = 9;
    mokiri::SetEnemyWave::randomNumber = 3;
    mokiri::SetEnemyWave* marker = f.Marker();
    marker->randomLevelOfEnemy = 1;
    f.MeetTrigger(*marker, "Spawn");
    ASSERT_NE(marker->EnemyWave.Get(), nullptr);
    EXPECT_EQ(SpriteAt(marker->EnemyWave->Child(0)->Child(0)->Child(0)), kBody);
}

TEST(SetEnemyWave, AMissingWaveResourceSpawnsNothing) {
    WavesFixture f;
    // Nothing is served either, so whichever wave the marker draws, Instantiate returns null for
    // it.
    f.overlay.hideCatalogue = true;
    mokiri::LevelGenerator::terrainsPassed = 0;
    mokiri::SetEnemyWave* marker = f.Marker();
    f.MeetTrigger(*marker, "Spawn");
    EXPECT_EQ(f.Waves(), 0);
    EXPECT_EQ(marker->EnemyWave.Get(), nullptr);
    EXPECT_EQ(marker->randomLevelOfEnemy, 1);  // the draw still counts
    EXPECT_GE(mokiri::SetEnemyWave::randomNumber, 1);
}

TEST(EnemySpawn, TravelsWithTheViewLaunchesInTurnAndGoesAfterTheLastPath) {
    WavesFixture f;
    f.Serve("EnemyWaves/Basic/EnemyWaveBasic1", 3, 0.35f);
    GameObject* wave = engine::Spawn("EnemyWaves/Basic/EnemyWaveBasic1", {0, f.CameraY() + 22, 0}, {0, 0, 0});
    ASSERT_NE(wave, nullptr);
    // The wave destroys itself during this test. The reference turns null when that happens,
    // whereas the plain pointer could no longer be used.
    engine::Ref<GameObject> alive(wave);
    const double start = engine::Time::Now();
    f.Frames(1);
    // The first slot goes in the first frame with no wait before it; the second is due 0.35 s
    // later.
    EXPECT_TRUE(PathOf(wave->Child(0))->IsPlaying());
    EXPECT_FALSE(PathOf(wave->Child(1))->IsPlaying());
    const float y0 = wave->Position().y;
    f.Frames(10);
    EXPECT_FLOAT_EQ(wave->Position().y, y0);  // the view stands still: so does the wave

    mokiri::GameManager::canMove = true;
    const float offset = wave->Position().y - f.CameraY();
    // This brings the count to 23 frames, about 0.383 s. The second launch is due at 0.367 s and
    // the third not before 0.717 s, so exactly two slots have gone. The view climbs 4 * 12 / 60 =
    // 0.8 units meanwhile.
    f.Frames(12);
    EXPECT_NEAR(wave->Position().y - y0, 4.0f * 12 / 60, 1e-3);  // GameManager's speed
    EXPECT_NEAR(wave->Position().y - f.CameraY(), offset, 1e-3);
    EXPECT_TRUE(PathOf(wave->Child(1))->IsPlaying());  // launched after 0.35 s
    EXPECT_FALSE(PathOf(wave->Child(2))->IsPlaying());
    // Another 21 frames make 44, about 0.733 s, just past the third launch.
    f.Seconds(0.35);
    EXPECT_TRUE(PathOf(wave->Child(2))->IsPlaying());

    // Three launches, each followed by its wait, then the first path and half a second.
    const double end = 1.0 / 60 + 3 * 0.35 + kPathLength + 0.5;
    // The end works out at about 3.367 s, so the wave is checked at 3.317 s and 3.417 s, three
    // frames to either side. The third clip has finished by about 2.517 s, so the wave outlives
    // it.
    f.Until(start, end - 0.05);
    EXPECT_TRUE(alive.Get());
    f.Until(start, end + 0.05);
    EXPECT_FALSE(alive.Get());
}

// Builds a gun with two children, GunSprite and Mount; Mount holds Barrel, and Barrel holds the
// volley. Hiding GunSprite therefore leaves the volley's own parents active.
struct VolleyFixture : WavesFixture {
    // The gun three levels above the volley: its first child is what shows it.
    VolleyFixture() {
        gun = GameObject::Create("Gun");
        gun->SetPosition({0, CameraY() + 5, 0});
        // Has to be created before the mount to become the gun's child 0.
        shown = GameObject::Create("GunSprite", gun);
        GameObject* barrel = GameObject::Create("Barrel", GameObject::Create("Mount", gun));
        auto built = GameObject::CreateDetached("LongBulletsHolder");
        built->AddComponent<mokiri::LongBullets>();
        for (int i = 0; i < kBullets; ++i) {
            GameObject* bullet = built->AddChild(GameObject::CreateDetached("LongBullet"));
            auto* clip = bullet->AddChild(GameObject::CreateDetached("Flight"))->AddComponent<engine::Animation>();
            clip->clips = {kPath};
            clip->playAutomatically = false;
        }
        // The holder goes live with its bullets already in place, so the component never starts on
        // an incomplete volley. Ownership moves to the scene, and the pointer kept here does not
        // own it.
        volley = engine::PlaceLive(std::move(built), barrel->Position(), {0, 0, 0}, barrel);
    }
    // Counts the clips running at this moment, not shots fired so far, so it has to be read before
    // the first 1.8 s clip ends.
    int Launched() const {
        int n = 0;
        for (int i = 0; i < kBullets; ++i) n += PathOf(volley->Child(static_cast<std::size_t>(i)))->IsPlaying();
        return n;
    }
    static constexpr int kBullets = 3;
    GameObject* gun = nullptr;
    GameObject* shown = nullptr;
    GameObject* volley = nullptr;
};

TEST(LongBullets, FireWhileTheGunIsShownThenLetGoOfItAndGo) {
    for (bool hideAfterFirst : {false, true}) {
        SCOPED_TRACE(hideAfterFirst ? "gun gone after the first shot" : "gun stays");
        VolleyFixture f;
        engine::Ref<GameObject> alive(f.volley);
        const double start = engine::Time::Now();
        f.Frames(1);
        EXPECT_EQ(f.Launched(), 1);
        if (hideAfterFirst) f.shown->SetActive(false);
        // Shots are due at about 0.017, 0.367 and 0.717 s, so all three clips are running at 0.75
        // s. With the sprite hidden after the first shot the other two are skipped, without a cue.
        f.Until(start, 0.75);
        EXPECT_EQ(f.Launched(), hideAfterFirst ? 1 : 3);
        EXPECT_EQ(f.Cues("Play_BossMainGunFire"), hideAfterFirst ? 1 : 3);
        EXPECT_TRUE(f.volley->IsChildOf(*f.gun));
        // The wait after the last bullet is kept even when nothing was fired.
        const double letGo = 1.0 / 60 + 3 * 0.35;
        // Letting go is due at about 1.067 s in both cases, because a skipped shot still takes its
        // 0.35 s.
        f.Until(start, letGo - 0.05);
        EXPECT_TRUE(f.volley->IsChildOf(*f.gun));
        f.Until(start, letGo + 0.05);
        EXPECT_EQ(f.volley->Parent(), nullptr);
        const engine::Vec3 at = f.volley->Position();
        // Moving the gun sideways proves the release: a volley still attached would be carried
        // along to the new x.
        f.gun->SetPosition({8, f.CameraY() + 5, 0});
        f.Frames(1);
        EXPECT_FLOAT_EQ(f.volley->Position().x, at.x);  // it stays where it was let go
        // Counted from the release, one clip length and half a second put the end at about 3.367
        // s.
        f.Until(start, letGo + kPathLength + 0.5 - 0.05);
        EXPECT_TRUE(alive.Get());
        f.Until(start, letGo + kPathLength + 0.5 + 0.05);
        EXPECT_FALSE(alive.Get());
    }
}

}  // namespace
