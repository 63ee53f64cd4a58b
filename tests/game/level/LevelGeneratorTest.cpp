// The stage flow on a pool of pieces made in code, under the real plane rig: the chain, the
// copy fallback, passing and the boss, the bridges, the stage clear and the scene bag.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/ui/Text.h"
#include "game/combat/Enemy.h"
#include "game/flight/PrefKeys.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/GroundEnemiesActivation.h"
#include "game/level/MoveBg.h"

namespace {

using engine::GameObject;
using mokiri::LevelGenerator;
using mokiri::MoveBg;
using mokiri::stage;

// Describes one pool piece; BuildLevel copies these values into a MoveBg. The defaults make an
// ordinary woods piece that may be laid from stage 1 on.
struct Piece {
    const char* name;
    int type;
    std::vector<int> follows;
    bool bossOnly = false;
    int minimumStage = 1;
    stage biome = stage::woods;
};
// The two sets share no number, so a chain that starts on land cannot reach a water piece through
// the ordinary choice.
const std::vector<int> kLand{0, 3, 5};
const std::vector<int> kWater{1, 2, 4};
// Height of each piece. The snap point and the end position both sit this far above the piece's
// origin, and PassUntil climbs by the same amount.
constexpr float kLength = 32;

struct LevelFixture : flighttest::FlightFixture {
    LevelFixture() : FlightFixture(false) {}

    /// The stage scene's parts the flow touches, and a level generator over `pieces` (the first
    /// one is the stage's first piece).
    void BuildLevel(const std::vector<Piece>& pieces, int terena = 8) {
        engine.NewEmptyScene("Woods", 1);
        GameObject* managers = GameObject::Create("Managers");
        popups = managers->AddComponent<mokiri::PopUpHandler>();
        // The pool is put together on a detached root and joins the scene only when complete, so
        // the generator finds all its pieces when it starts.
        auto root = GameObject::CreateDetached("Level");
        level = root->AddComponent<LevelGenerator>();
        level->terenaUPocetku = terena;
        float x = 1000;
        for (const Piece& p : pieces) {
            auto piece = GameObject::CreateDetached(p.name);
            auto* m = piece->AddComponent<MoveBg>();
            m->TerrainType = p.type;
            m->availableTerrainTypes = p.follows;
            m->notAvailableUntilBoss = p.bossOnly;
            m->minimumStage = p.minimumStage;
            m->stageSelected = p.biome;
            // The stage's first piece is recognised by its name. It is already in use and lies
            // just below the origin, while the others wait far to the side at x = 1100, 1200 and
            // so on.
            const bool first = std::string_view(p.name) == "TerrainPreset3";
            m->isAvailable = !first;
            piece->SetLocalPosition(first ? engine::Vec3{0, -20, 0} : engine::Vec3{x += 100, 0, 0});
            piece->AddChild(GameObject::CreateDetached("SnapObject"))->SetLocalPosition({0, kLength, 0});
            piece->AddChild(GameObject::CreateDetached("EndPos"))->SetLocalPosition({0, kLength, 0});
            root->AddChild(std::move(piece));
        }
        engine.ActiveScene()->AddRoot(std::move(root));
        // Stand-alone objects the flow looks for by name. Only the text gets a component, and the
        // stage clear holder gets the child it needs.
        for (const char* name : {"CheckpointHolder", "StageText", "StageClearHolder", "BossTime"}) {
            GameObject* o = GameObject::Create(name);
            if (std::string_view(name) == "StageText") stageText = o->AddComponent<engine::Text>();
            if (std::string_view(name) == "CheckpointHolder") checkpointHolder = o;
            if (std::string_view(name) == "StageClearHolder") GameObject::Create("AnimationHolder", o);
        }
        GameObject* gui = Load("Hud/GUICamera");
        guiCamera = gui->GetComponent<engine::Camera>();
        rig = Load("Flight/ScrollRig");
        camera = rig->Find("CameraRig/Main Camera")->GetComponent<engine::Camera>();
        plane = rig->Find("PlaneHolder")->GetComponent<mokiri::PlaneManager>();
        mokiriPlane = rig->Find("PlaneHolder/PlaneBody/MokiriPlane")->GetComponent<mokiri::MokiriPlane>();
        // The chain is laid during this first frame, so the tests can inspect it as soon as
        // BuildLevel returns.
        Frames(1);
    }

    std::vector<MoveBg*> Chain() const {
        std::vector<MoveBg*> chain;
        // The predicate returns false for each object, so the search never stops early and serves
        // as a walk over the whole scene. That way it also finds copies, which lie outside the
        // pool.
        engine.FindObjectWhere([&](const GameObject& o) {
            if (auto* m = o.GetComponent<MoveBg>(); m && !m->isAvailable) chain.push_back(m);
            return false;
        });
        // Sorted by height, so front() is the lowest piece, the one the flight passes first, and
        // back() is the one laid last.
        std::sort(chain.begin(), chain.end(),
                  [](MoveBg* a, MoveBg* b) { return a->gameObject().Position().y < b->gameObject().Position().y; });
        return chain;
    }

    /// Climbs the camera until `passed` pieces have passed, one piece length at a time.
    void PassUntil(int passed) {
        // The camera rig is moved by hand instead of waiting for the scroll. The guard ends the
        // loop after 100 climbs if pieces stop passing, so a broken flow shows up as a failed
        // expectation and not as a hang.
        for (int guard = 0; LevelGenerator::terrainsPassed < passed && guard < 100; ++guard) {
            rig->SetPosition(rig->Position() + engine::Vec3{0, kLength, 0});
            Frames(1);
        }
    }

    // These point to objects owned by the scene and are null until BuildLevel has run.
    LevelGenerator* level = nullptr;
    engine::Text* stageText = nullptr;
    GameObject* checkpointHolder = nullptr;
};

// Gives the first piece plus n free ones whose types run 0, 3, 5, 0 and so on. All of them accept
// all land types, so any order is a valid chain. n may be at most 12, the number of names.
std::vector<Piece> LandPool(int n) {
    static const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"};
    std::vector<Piece> pool{{"TerrainPreset3", 0, kLand}};
    for (int i = 0; i < n; ++i) pool.push_back({names[i], kLand[static_cast<std::size_t>(i) % 3], kLand});
    return pool;
}

TEST(LevelGenerator, LaysAChainOfEightEndToEndAtSceneStart) {
    LevelFixture f;
    f.BuildLevel(LandPool(10));
    const auto chain = f.Chain();
    ASSERT_EQ(chain.size(), 8u);
    EXPECT_EQ(chain.front()->gameObject().Name(), "TerrainPreset3");
    for (std::size_t i = 1; i < chain.size(); ++i) {
        // Each piece must start exactly at the snap point of the one below it, which rules out
        // both gaps and overlaps.
        EXPECT_EQ(chain[i]->gameObject().Position(), chain[i - 1]->snapObject->Position()) << i;
        EXPECT_EQ(chain[i]->gameObject().Parent(), &f.level->gameObject()) << "taken from the pool";
    }
    EXPECT_EQ(f.level->activeTerrain.Get(), &chain.back()->gameObject());
}

TEST(LevelGenerator, CopiesAPieceInUseWhenThePoolHasNoFreeOne) {
    LevelFixture f;
    f.BuildLevel(LandPool(3));
    const auto chain = f.Chain();
    ASSERT_EQ(chain.size(), 8u);
    int copies = 0;
    for (std::size_t i = 1; i < chain.size(); ++i) {
        EXPECT_EQ(chain[i]->gameObject().Position(), chain[i - 1]->snapObject->Position()) << i;
        // Pieces taken from the pool keep the level as their parent, so a piece without a parent
        // must be a copy.
        if (!chain[i]->gameObject().Parent()) ++copies;
    }
    // The first piece and the three free ones make four, so a chain of eight needs four copies.
    // The level must still have four children, or later choices would draw from a pool that keeps
    // growing.
    EXPECT_EQ(copies, 4) << "three pieces from the pool, four copies at the scene root";
    EXPECT_EQ(f.level->gameObject().ChildCount(), 4u) << "copies stay out of the pool";
}

TEST(LevelGenerator, APieceLaidAgainArmsTheGroundGroupsTheViewLeftBehind) {
    LevelFixture f;
    f.BuildLevel(LandPool(8));
    // A passed piece whose group the "EnemyKill" trigger hid, trigger and all.
    MoveBg* piece = f.Chain().back();
    GameObject* group = GameObject::Create("Group", &piece->gameObject());
    GameObject* unit = GameObject::Create("Unit", group);
    GameObject::Create("GroupTrigger", group)->AddComponent<mokiri::GroundEnemiesActivation>();
    group->SetActive(false);
    // Marks the piece free, as it would be after passing, so that calling LayAt directly repeats
    // what happens when the flow uses it again.
    piece->isAvailable = true;
    piece->LayAt({0, 500, 0});
    EXPECT_FALSE(piece->isAvailable);
    EXPECT_TRUE(group->ActiveSelf()) << "the group and its trigger wait for the next Spawn";
    EXPECT_FALSE(unit->ActiveSelf()) << "its units stay hidden until then";
}

TEST(LevelGenerator, NeverLaysBossOnlyOrLaterStagePiecesOrUnfittingKinds) {
    LevelFixture f;
    // Only A and B may be laid, far too few for a chain of eight. The shortage must be met with
    // copies and not by letting in the boss-only Lake, Hard, which needs stage 3, or Sea, whose
    // type does not fit land.
    std::vector<Piece> pool = LandPool(2);
    pool.push_back({"Lake", 2, kWater, true});
    pool.push_back({"Hard", 0, kLand, false, 3});
    pool.push_back({"Sea", 1, kWater});
    f.BuildLevel(pool);
    for (MoveBg* m : f.Chain())
        EXPECT_TRUE(m->gameObject().Name() == "TerrainPreset3" || m->gameObject().Name() == "A" ||
                    m->gameObject().Name() == "B")
            << m->gameObject().Name();
}

TEST(LevelGenerator, BossKindAndLevelFollowTheStage) {
    struct Case {
        int stage;
        std::string_view holder;
        int level;
    };
    // Each kind's first boss is level 1, the next level 2, every later one level 3.
    const Case cases[] = {{1, "Boss/BossPlaneHOLDER", 1},  {2, "Boss/BossShipHOLDER", 1}, {3, "Boss/BossTankHOLDER", 1},
                          {4, "Boss/BossPlaneHOLDER", 2},  {5, "Boss/BossShipHOLDER", 2}, {6, "Boss/BossTankHOLDER", 2},
                          {7, "Boss/BossPlaneHOLDER", 3},  {8, "Boss/BossShipHOLDER", 3}, {9, "Boss/BossTankHOLDER", 3},
                          {10, "Boss/BossPlaneHOLDER", 3}, {12, "Boss/BossTankHOLDER", 3}};
    // One level serves all the cases, because the boss levels build up from one summon to the
    // next. The order of the table therefore matters.
    LevelFixture f;
    f.BuildLevel(LandPool(8));
    // The boss levels are static and may hold values from an earlier test, so they start again
    // from 1 here.
    LevelGenerator::currentBossPlaneLevel = LevelGenerator::currentBossShipLevel =
        LevelGenerator::currentBossTankLevel = 1;
    for (const Case& c : cases) {
        LevelGenerator::currentStage = c.stage;
        EXPECT_EQ(LevelGenerator::BossKind(c.stage).holder, c.holder) << c.stage;
        // The stage's remainder by three picks the kind: 1 is the plane, 2 the ship and 0 the
        // tank. Stage 10 is thus the plane's fourth turn.
        const int& level = c.stage % 3 == 1   ? LevelGenerator::currentBossPlaneLevel
                           : c.stage % 3 == 2 ? LevelGenerator::currentBossShipLevel
                                              : LevelGenerator::currentBossTankLevel;
        EXPECT_EQ(level, c.level) << "stage " << c.stage;
        // Summoning raises the level for that kind's next boss, so it comes after the check. The
        // plane is summoned at stages 1, 4 and 7, going from 1 to 2 to 3, and stage 10 finds it
        // still at 3, the highest level.
        f.level->SummoningBoss();
    }
}

TEST(LevelGenerator, LaysABridgeOnlyWhereTheTableSays) {
    struct Case {
        stage biome;
        int newest;
        int boss;
        const char* bridge;  // null: none
    };
    // A bridge depends on three things together: the biome, the type of the newest piece and the
    // ground the boss needs. Newest type 5 with boss ground 2 gets a bridge in the woods but none
    // in the dark woods, and ice gets none even for a pair that works in the woods.
    const Case cases[] = {
        {stage::woods, 0, 2, "TerrainBossBridge"},
        {stage::woods, 5, 2, "TerrainBossBridge"},
        {stage::woods, 4, 0, "TerrainBossBridge2"},
        {stage::woods, 1, 0, "TerrainBossBridge2"},
        {stage::darkWoods, 3, 2, "TerrainBossBridge"},
        {stage::darkWoods, 5, 2, nullptr},
        {stage::woods, 4, -1, nullptr},
        {stage::woods, 0, 0, nullptr},
        {stage::ice, 0, 2, nullptr},
        {stage::darkWoods, 1, 0, nullptr},
    };
    for (const Case& c : cases) {
        LevelFixture f;
        std::vector<Piece> pool = LandPool(8);
        // A minimum stage of 1000 keeps both bridges out of the ordinary choice, so one can only
        // appear through RepositionTerrainForBoss.
        pool.push_back({"TerrainBossBridge", 2, kWater, false, 1000});
        pool.push_back({"TerrainBossBridge2", 0, kLand, false, 1000});
        f.BuildLevel(pool);
        MoveBg* newest = f.level->activeTerrainProperties.Get();
        ASSERT_NE(newest, nullptr);
        // The type is overwritten after the chain is laid, so each case controls the junction
        // whichever piece happened to come last.
        newest->TerrainType = c.newest;
        f.level->currentBossAvailableTerrainType = c.boss;
        f.level->RepositionTerrainForBoss(static_cast<int>(c.biome));
        // Without a bridge the newest piece has to stay the active one, so its own name is what is
        // expected.
        const std::string expected = c.bridge ? c.bridge : newest->gameObject().Name();
        EXPECT_EQ(f.level->activeTerrain->Name(), expected)
            << static_cast<int>(c.biome) << " " << c.newest << " " << c.boss;
        EXPECT_EQ(MoveBg::hasBridge, c.bridge != nullptr);
    }
}

TEST(LevelGenerator, BossTimeAfterSixPiecesAndTheSummonAfterEightOrTheBridge) {
    for (const bool bridge : {false, true}) {
        SCOPED_TRACE(bridge ? "with a bridge" : "without a bridge");
        LevelFixture f;
        std::vector<Piece> pool = LandPool(9);
        // Boss-only water pieces. They stay out of the opening chain and are there to follow the
        // bridge, whose ground is water too.
        for (const char* name : {"Lake1", "Lake2", "Lake3", "Lake4"}) pool.push_back({name, 2, kWater, true});
        pool.push_back({"TerrainBossBridge", 2, kWater, false, 1000});
        f.BuildLevel(pool);
        // Ground type 2 calls for the bridge, while -1 matches no row of the bridge table and
        // leaves it out.
        f.level->currentBossAvailableTerrainType = bridge ? 2 : -1;
        auto* scroll = mokiri::GameManager::Instance();
        // PassUntil works on the running total, so each call goes on from the last one and the
        // checks follow a single flight piece by piece.
        f.PassUntil(5);
        EXPECT_FALSE(scroll->bossTime);
        f.PassUntil(6);
        EXPECT_TRUE(scroll->bossTime);
        EXPECT_EQ(f.level->activeTerrain->Name() == "TerrainBossBridge", bridge);
        f.PassUntil(7);
        EXPECT_EQ(f.level->activeTerrainProperties->TerrainType == 2, bridge) << "boss pieces of the boss's ground";
        f.PassUntil(8);
        // The opening chain has eight pieces, so a bridge is the ninth. Without one the boss is
        // summoned at the eighth pass, and with one it has to wait for the ninth.
        EXPECT_EQ(f.plane->bossTimePart, !bridge);
        f.PassUntil(9);
        EXPECT_TRUE(f.plane->bossTimePart) << "summoned when the bridge itself has passed";
        EXPECT_EQ(f.plane->dontSlowTime, 1);
        EXPECT_EQ(f.Chain().size(), bridge ? 3u : 2u) << "one boss piece laid for every piece that passed";
    }
}

TEST(LevelGenerator, StageClearGuardsTheBestStageAndAddsTheBonus) {
    struct Case {
        int stage;
        int storedBest;  // 0: no record; negative: a record whose guards disagree
        int bestAfter;
        bool checkpointShown;
    };
    // The best stage only ever goes up: clearing 3 keeps a stored 5, and clearing 6 replaces it. A
    // missing record reads as 1, so clearing stage 1 is no improvement and shows no checkpoint.
    // The broken record of 7 also reads as 1, so clearing stage 2 stores 2.
    const Case cases[] = {{3, 5, 5, false}, {6, 5, 6, true}, {4, 0, 4, true}, {1, 0, 1, false}, {2, -7, 2, true}};
    for (const Case& c : cases) {
        LevelFixture f;
        f.BuildLevel(LandPool(8));
        if (c.storedBest > 0) mokiri::profile::WriteBestStage(*f.prefs, c.storedBest);
        if (c.storedBest < 0) {
            mokiri::profile::WriteBestStage(*f.prefs, -c.storedBest);
            // The record is written correctly first and then one guard is spoiled, so the stored 7
            // is still there but must not be believed.
            f.prefs->SetInt(mokiri::keys::kMaxStageGuard1, 1);
        }
        LevelGenerator::currentStage = c.stage;
        // The score is static and carries over between cases, so the bonus is measured as a
        // difference: 600 for stage 3, for example.
        const int score = mokiri::MokiriPlane::score;
        f.level->StageClear();
        EXPECT_TRUE(f.level->stageCleared);
        EXPECT_EQ(mokiri::profile::ReadBestStage(*f.prefs), c.bestAfter) << "stage " << c.stage;
        EXPECT_EQ(f.checkpointHolder->ActiveSelf(), c.checkpointShown) << "stage " << c.stage;
        EXPECT_EQ(mokiri::MokiriPlane::score - score, 200 * c.stage);
        EXPECT_EQ(f.stageText->GetText(), "STAGE " + std::to_string(c.stage));
        EXPECT_TRUE(f.prefs->HasKey(mokiri::keys::kStarsAndWeapons));
    }
}

TEST(LevelGenerator, TheSceneBagVisitsTwoToSevenThenCyclesWithoutTheSceneJustPlayed) {
    // The order of the draws is random, so the same rules are checked over twenty seeds, each
    // starting from reset program state.
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::ProgramRun::Reset();
        engine::Random::Game().Seed(seed);
        std::set<int> first;
        int current = 1;
        // Each draw is given the position drawn before it, as in a real flight. Six draws that
        // yield six different positions show that none repeats within a cycle.
        for (int i = 0; i < 6; ++i) first.insert(current = LevelGenerator::DrawNextStagePosition(current));
        EXPECT_EQ(first, (std::set<int>{2, 3, 4, 5, 6, 7})) << "seed " << seed;
        // A new flight starts at position 1 but the bag goes on: the next cycle excludes only the
        // scene that was being played when it was refilled.
        std::set<int> second;
        // Kept apart because the loop overwrites current. If the first cycle ended on 4, the
        // second must go through six positions without 4.
        const int played = current;
        for (int i = 0; i < 6; ++i) second.insert(current = LevelGenerator::DrawNextStagePosition(current));
        EXPECT_EQ(second.count(played), 0u) << "seed " << seed;
        EXPECT_EQ(second.size(), 6u);
        EXPECT_TRUE(LevelGenerator::levels.empty());
    }
}

TEST(LevelGenerator, NextStageClosesTheCurtainAndCarriesTheFlightOver) {
    LevelFixture f;
    f.BuildLevel(LandPool(8));
    // Both are set away from their starting values, so that the resets checked below cannot pass
    // by chance.
    LevelGenerator::terrainsPassed = 9;
    MoveBg::hasBridge = true;
    f.level->DestroyTerrains();
    // After three seconds the stage must not have changed yet. The 61 frames that follow bring the
    // total just past four seconds, and by then the change has to be complete.
    f.Frames(3 * 60);
    EXPECT_EQ(LevelGenerator::currentStage, 1) << "nothing changes while the curtain closes";
    f.Frames(61);
    EXPECT_EQ(LevelGenerator::currentStage, 2);
    EXPECT_EQ(LevelGenerator::terrainsPassed, 0);
    EXPECT_FALSE(MoveBg::hasBridge);
    EXPECT_TRUE(LevelGenerator::levelsMade);
    // The bag was filled with six positions and one has been drawn for the next stage, which
    // leaves five.
    EXPECT_EQ(LevelGenerator::levels.size(), 5u);
}

}  // namespace
