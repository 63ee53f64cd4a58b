// The shipped stage scenes keep the rules their level generators rely on: a first piece in place,
// the two bridges laid by name only, no other piece named like a bridge, the ground every boss
// kind needs, every piece's snap point, far end and wave markers, and the colour objects the
// markers paint their waves with.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "engine/content/ContentLibrary.h"
#include "engine/core/ContentSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/level/LevelGenerator.h"
#include "game/level/MoveBg.h"
#include "game/level/SetEnemyWave.h"
#include "game/level/WaveTables.h"

namespace {

using engine::GameObject;
using mokiri::MoveBg;

// Lowest minimumStage a bridge may have. It lies far above the limit of 1 used by the counts
// below, so such a piece could not pass for one that a first stage may draw.
constexpr int kBridgeOnly = 1000;
constexpr int kLandForTanks = 0, kWaterForShips = 2;
constexpr int kBossPiecesNeeded = 3;

// Looks at the roots themselves, not their children, and gives back the first that carries the
// generator, or null. The pointer is borrowed: it dies with the vector that owns the roots.
const GameObject* FindGenerator(const std::vector<std::unique_ptr<GameObject>>& roots) {
    for (const auto& r : roots)
        if (r->GetComponent<mokiri::LevelGenerator>()) return r.get();
    return nullptr;
}

TEST(StageScenes, EveryStageHasAPoolTheFlowCanStreamAndEveryBossKindCanFightOver) {
    engine::ContentLibrary content(MOKIRI_SOURCE_DIR "/content");
    const std::vector<std::string>& scenes = content.BuildList();
    // An assert, since the loop indexes up to scenes[7]: going on with a shorter list would read
    // past its end.
    ASSERT_GE(scenes.size(), 8u) << "the stages sit at positions 1 to 7";
    EXPECT_EQ(scenes[1], "Woods") << "a new flight starts at position 1";
    for (std::size_t position = 1; position <= 7; ++position) {
        SCOPED_TRACE(scenes[position]);
        engine::PreparedScene scene;
        std::string error;
        ASSERT_TRUE(content.PrepareScene(scenes[position], scene, error)) << error;
        const GameObject* pool = FindGenerator(scene.roots);
        ASSERT_NE(pool, nullptr);
        const auto colours = std::find_if(scene.roots.begin(), scene.roots.end(),
                                          [](auto& r) { return r->Name() == mokiri::waves::kColourHolder; });
        ASSERT_NE(colours, scene.roots.end()) << "the markers' colour objects";
        // A missing object, a missing renderer and an empty sprite all fail the same check, and
        // being an expectation it goes on to report the other names too.
        auto paints = [&](std::string_view name) {
            const GameObject* o = (*colours)->Find(name);
            const auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
            EXPECT_TRUE(r && !r->Sprite().empty()) << name << " has no sprite to paint with";
        };
        for (const auto& row : mokiri::waves::kColourObjects)
            for (std::string_view name : row) paints(name);
        for (std::string_view name : mokiri::waves::kHitObjects) paints(name);
        // Reading a ground that has no pieces through [] gives 0, so a missing kind fails the
        // minimum at the end instead of throwing.
        std::map<int, int> freeByType;  // pieces the boss time may lay, by ground
        int normal = 0;
        bool first = false, bridge = false, bridge2 = false;
        for (std::size_t i = 0; i < pool->ChildCount(); ++i) {
            const GameObject& piece = *pool->Child(i);
            const MoveBg* m = piece.GetComponent<MoveBg>();
            // m is dereferenced below, so a child without MoveBg ends the test here; nothing but
            // pieces may sit directly under the generator.
            ASSERT_NE(m, nullptr) << piece.Name();
            EXPECT_NE(piece.Find("SnapObject"), nullptr) << piece.Name();
            EXPECT_NE(piece.Find("EndPos"), nullptr) << piece.Name();
            // Water, bridges and the boss's ground send waves too.
            const auto markers = piece.GetComponentsInChildren<mokiri::SetEnemyWave>(true);
            EXPECT_FALSE(markers.empty()) << piece.Name() << " sends no wave";
            for (const mokiri::SetEnemyWave* marker : markers)
                EXPECT_NE(marker->gameObject().GetComponent<engine::Collider>(), nullptr) << piece.Name();
            const bool isBridge = piece.Name() == "TerrainBossBridge" || piece.Name() == "TerrainBossBridge2";
            // Holds both ways: a new piece called TerrainBridge3 would contain the word without
            // being one of the two, and fail.
            EXPECT_EQ(piece.Name().find("Bridge") != std::string::npos, isBridge) << piece.Name();
            if (isBridge) {
                EXPECT_GE(m->minimumStage, kBridgeOnly) << "laid by name only";
                (piece.Name() == "TerrainBossBridge" ? bridge : bridge2) = true;
                continue;
            }
            if (piece.Name() == "TerrainPreset3") {
                first = true;
                EXPECT_FALSE(m->isAvailable);
                continue;
            }
            EXPECT_TRUE(m->isAvailable) << piece.Name();
            // Pieces held back for the boss count here but not in normal. One with TerrainType 2,
            // minimumStage 1 and notAvailableUntilBoss set raises the water count alone; with
            // minimumStage 2 it would raise neither.
            if (m->minimumStage <= 1) ++freeByType[m->TerrainType];
            if (!m->notAvailableUntilBoss && m->minimumStage <= 1) ++normal;
        }
        EXPECT_TRUE(first && bridge && bridge2);
        // TerrainPreset3 is not among these seven, because its branch leaves the loop body before
        // the counts.
        EXPECT_GE(normal, 7) << "a first stage's chain of eight from the pool, without copies";
        EXPECT_GE(freeByType[kLandForTanks], kBossPiecesNeeded) << "ground for a tank boss";
        EXPECT_GE(freeByType[kWaterForShips], kBossPiecesNeeded) << "water for a ship boss";
    }
}

}  // namespace
