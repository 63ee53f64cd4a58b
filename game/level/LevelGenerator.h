#pragma once
// The stage flow: the chain of terrain pieces under the climbing view (its children are the
// pool), the switch to the boss's ground, the boss's summoning, the stage clear and the next
// stage. Its class-wide fields are the flight's state across stage scenes.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"
#include "game/flight/Flight.h"
#include "game/level/MoveBg.h"

namespace mokiri {

/// The boss kind of a stage and where its holder stands above the camera.
struct BossKindRow {
    const char* holder;  // resource path without the level digit
    int cameraOffsetY;
    float z;
};

template <class F>
class LevelGeneratorOf : public engine::Component {
public:
    using Level = typename F::Level;
    using Terrain = typename F::Terrain;

    static inline int currentStage = 1;
    static inline int terrainsPassed = 0;
    static inline int currentBossPlaneLevel = 1, currentBossShipLevel = 1, currentBossTankLevel = 1;
    static inline bool checkpoint = false;
    /// Scene positions of the stages not yet visited in this cycle. The list exists once the
    /// first next stage of the program run has been drawn (`levelsMade`); until then it is absent,
    /// which is not the same as empty.
    static inline std::vector<int> levels;
    static inline bool levelsMade = false;
    static inline int minimalLevel = 2;

    static constexpr int kMaxBossLevel = 3;
    static constexpr int kLastStagePosition = 7;
    static constexpr int kStageClearScorePerStage = 200;

    static Level* Instance();
    static engine::Register<Level> Registration(std::string_view name);

    int terenaUPocetku = 8;  // pieces before the boss, the first one included
    std::string warpZone;    // configured: the template the destroyed boss opens over the view
    engine::Ref<engine::GameObject> activeTerrain, snapObject, currentBoss;
    engine::Ref<Terrain> activeTerrainProperties, newTerrainProperties;
    std::vector<int> availableTerrainIndexes;
    int currentBossAvailableTerrainType = -1;
    int currentBossCameraOffsetY = 0;
    bool stageCleared = false;

    void RepositionTerrain();
    void RepositionSingleTerrainForBoss();
    void RepositionTerrainForBoss(int biome);
    void SummoningBoss();
    void SummonBoss();
    void CallBoss();
    void PositionBoss();
    void HideBossText();
    void StageClear();
    void DestroyTerrains();

    /// What a passing piece asks of the stage (the passing rule lives here, beside the counts).
    void TerrainPassed(Terrain& piece);
    /// The boss kind for a stage: plane, ship, tank, by the stage number modulo 3.
    static const BossKindRow& BossKind(int stage);
    /// The next stage's scene position, drawn from the program-wide bag.
    static int DrawNextStagePosition(int currentPosition);

protected:
    void Start() override;

private:
    /// One piece by the chain rule, or a copy of one already in use when none is free.
    void LayNextPiece();
    void MakeNewest(engine::GameObject& piece, Terrain& terrain);
    /// Puts a piece at the chain's snap point and makes it the newest.
    void Lay(engine::GameObject* piece);
    /// A pool child drawn uniformly from availableTerrainIndexes (which must not be empty).
    engine::GameObject* DrawCandidate();
    int& BossLevel(int stage);
    engine::Routine LoadNextStage();
};

class LevelGenerator final : public LevelGeneratorOf<MainFlight> {};

}  // namespace mokiri
