/*
 * Lays a stage's chain of terrain pieces and leads the stage from the first piece through the boss
 * to the next scene. Start takes the first piece as the newest, lays the rest and spawns a hidden
 * boss; each later piece goes to the snap point of the newest one. TerrainPassed counts the passed
 * pieces and, near the end of the opening chain, turns on boss time, changes the ground and
 * announces the boss. StageClear books the result, and DestroyTerrains starts the routine that
 * loads the next scene. The class-wide counters outlive the scene, so that routine resets them.
 */
#include "game/level/LevelGenerator.h"

#include <algorithm>

#include "engine/anim/Animation.h"
#include "engine/core/Clone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Spawn.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"
#include "game/flight/FlightFamilies.h"
#include "game/flight/ProfileCodec.h"
#include "game/level/StageBag.h"
#include "game/services/SoundManager.h"

namespace mokiri {

namespace {

using engine::GameObject;
using engine::NameKind;

// One series for each boss kind; SummoningBoss picks the series by stage modulo 3 and the member
// by that kind's own level.
const engine::ExpectedSeries kPlaneHolders{NameKind::Template, "Boss/BossPlaneHOLDER", 1, 3};
const engine::ExpectedSeries kShipHolders{NameKind::Template, "Boss/BossShipHOLDER", 1, 3};
const engine::ExpectedSeries kTankHolders{NameKind::Template, "Boss/BossTankHOLDER", 1, 3};
const engine::Expected kLoadingArrival{NameKind::ClipName, "LoadingArrival2New"};
constexpr std::string_view kGetAvailableTerrainType = "GetAvailableTerrainType";
constexpr std::string_view kAdjustSpeed = "AdjustSpeed";
constexpr std::string_view kSetCameraOffsetY = "SetCameraOffsetY";
constexpr std::string_view kFirstPiece = "TerrainPreset3";
constexpr std::string_view kSnapObject = "SnapObject";
constexpr std::string_view kBridgeMark = "Bridge";

// Boss kinds by stage modulo 3; row 0 is the tank (stages 3, 6, 9 ...).
constexpr std::array<BossKindRow, 3> kBossKinds{{
    {"Boss/BossTankHOLDER", 3, -30.0f},
    {"Boss/BossPlaneHOLDER", 7, -19.5f},
    {"Boss/BossShipHOLDER", 7, -21.0f},
}};
// A holding place only: the boss is spawned here and made inactive, and PositionBoss gives it its
// real place by the camera.
constexpr engine::Vec3 kHiddenBossPlace{0, -50, -30};

// The bridge that changes the ground for the boss: by the biome of the piece that started the
// boss time, the newest piece's ground and the ground the boss needs.
struct BridgeRow {
    stage biome;
    std::array<int, 3> newestTypes;
    int bossType;
    std::string_view bridge;
};
// A combination without a row gets no bridge. For example, woods with newest ground 3 and boss
// ground 2 gives "TerrainBossBridge". The last row has just two grounds, so -1 fills its third
// place.
constexpr std::array<BridgeRow, 3> kBridges{{
    {stage::woods, {0, 3, 5}, 2, "TerrainBossBridge"},
    {stage::woods, {1, 2, 4}, 0, "TerrainBossBridge2"},
    {stage::darkWoods, {0, 3, -1}, 2, "TerrainBossBridge"},
}};

constexpr double kCurtainDelay = 2.0;  // before the curtain closes, and while it closes
constexpr float kNormalTimeDelay = 0.02f;

bool Lists(const std::vector<int>& types, int type) {
    return std::find(types.begin(), types.end(), type) != types.end();
}

// Accepts null, so the result of a search can be passed straight in.
engine::Animation* AnimationOf(GameObject* o) { return o ? o->GetComponent<engine::Animation>() : nullptr; }

}  // namespace

template <class F>
engine::Register<typename F::Level> LevelGeneratorOf<F>::Registration(std::string_view name) {
    using Self = LevelGeneratorOf<F>;
    engine::Register<Level> r(name);
    r.Static("currentStage", &currentStage)
        .Static("terrainsPassed", &terrainsPassed)
        .Static("currentBossPlaneLevel", &currentBossPlaneLevel)
        .Static("currentBossShipLevel", &currentBossShipLevel)
        .Static("currentBossTankLevel", &currentBossTankLevel)
        .Static("checkpoint", &checkpoint)
        .Static("levels", &levels)
        .Static("levelsMade", &levelsMade)
        .Static("minimalLevel", &minimalLevel)
        .Field("terenaUPocetku", &Self::terenaUPocetku)
        .Field("warpZone", &Self::warpZone, NameKind::Template)
        .Field("activeTerrain", &Self::activeTerrain)
        .Field("snapObject", &Self::snapObject)
        .Field("currentBoss", &Self::currentBoss)
        .Field("currentBossAvailableTerrainType", &Self::currentBossAvailableTerrainType)
        .Field("currentBossCameraOffsetY", &Self::currentBossCameraOffsetY)
        .Field("stageCleared", &Self::stageCleared)
        .Op("RepositionTerrain", &Self::RepositionTerrain)
        .Op("RepositionSingleTerrainForBoss", &Self::RepositionSingleTerrainForBoss)
        .Op("RepositionTerrainForBoss", &Self::RepositionTerrainForBoss)
        .Op("SummoningBoss", &Self::SummoningBoss)
        .Op("SummonBoss", &Self::SummonBoss)
        .Op("CallBoss", &Self::CallBoss)
        .Op("PositionBoss", &Self::PositionBoss)
        .Op("HideBossText", &Self::HideBossText)
        .Op("StageClear", &Self::StageClear)
        .Op("DestroyTerrains", &Self::DestroyTerrains);
    return r;
}

template <class F>
typename F::Level* LevelGeneratorOf<F>::Instance() {
    return engine::Instance<Level>();
}

// The double modulo keeps the index within 0 to 2 even for a negative stage: -1 gives 2, where a
// plain % would give -1. Stage 4 gives row 1, the plane.
template <class F>
const BossKindRow& LevelGeneratorOf<F>::BossKind(int stage) {
    return kBossKinds[static_cast<std::size_t>(((stage % 3) + 3) % 3)];
}

// Returns a reference, so that SummoningBoss can raise the level in place. Stage 5 gives 2 and so
// the ship's level; multiples of 3 take the tank's.
template <class F>
int& LevelGeneratorOf<F>::BossLevel(int stage) {
    switch (((stage % 3) + 3) % 3) {
        case 1: return currentBossPlaneLevel;
        case 2: return currentBossShipLevel;
        default: return currentBossTankLevel;
    }
}

template <class F>
void LevelGeneratorOf<F>::Start() {
    GameObject* first = gameObject().Find(kFirstPiece);
    Terrain* terrain = first ? first->GetComponent<Terrain>() : nullptr;
    if (!terrain) {
        engine::Log("LevelGenerator: no first piece '", kFirstPiece, "' with a terrain piece below ",
                    gameObject().Name());
        return;
    }
    // The first piece must be made the newest before the chain is laid, because LayNextPiece
    // returns at once without a newest piece and a snap point.
    MakeNewest(*first, *terrain);
    RepositionTerrain();
    SummoningBoss();
}

template <class F>
void LevelGeneratorOf<F>::MakeNewest(GameObject& piece, Terrain& terrain) {
    activeTerrain.Reset(&piece);
    activeTerrainProperties.Reset(&terrain);
    // The piece's own reference comes first; a child named "SnapObject" is the fallback. If
    // neither exists, nothing more can be laid after this piece.
    snapObject.Reset(terrain.snapObject ? terrain.snapObject.Get() : piece.Find(kSnapObject));
}

template <class F>
void LevelGeneratorOf<F>::Lay(GameObject* piece) {
    Terrain* t = piece ? piece->template GetComponent<Terrain>() : nullptr;
    if (!t || !snapObject) return;
    newTerrainProperties.Reset(t);
    // The place is read from the old newest piece's snap point, so this has to come before
    // MakeNewest replaces it.
    t->LayAt(snapObject->Position());
    MakeNewest(*piece, *t);
}

// The candidate list must not be empty. It holds child indexes of the pool, so no pool child may
// be added, removed or moved between gathering and drawing.
template <class F>
GameObject* LevelGeneratorOf<F>::DrawCandidate() {
    const int n = static_cast<int>(availableTerrainIndexes.size());
    const int i = availableTerrainIndexes[static_cast<std::size_t>(engine::Random::Game().Range(0, n))];
    return gameObject().Child(static_cast<std::size_t>(i));
}

template <class F>
void LevelGeneratorOf<F>::RepositionTerrain() {
    // Counting starts at 1 because the first piece already stands in the scene: a value of 5 lays
    // four more.
    for (int i = 1; i < terenaUPocetku; ++i) LayNextPiece();
}

template <class F>
void LevelGeneratorOf<F>::LayNextPiece() {
    Terrain* newest = activeTerrainProperties.Get();
    if (!newest || !snapObject) return;
    // The newest piece decides which ground types may follow it. The candidate list is a shared
    // member, so each gathering clears it first. Pieces kept for the boss and pieces of later
    // stages stay out in both passes; the second pass only drops the demand that the piece be
    // free.
    const auto gather = [&](bool mustBeFree) {
        availableTerrainIndexes.clear();
        GameObject& pool = gameObject();
        for (std::size_t i = 0; i < pool.ChildCount(); ++i) {
            const Terrain* t = pool.Child(i)->template GetComponent<Terrain>();
            if (t && t->minimumStage <= currentStage && (!mustBeFree || t->isAvailable) && !t->notAvailableUntilBoss &&
                Lists(newest->availableTerrainTypes, t->TerrainType))
                availableTerrainIndexes.push_back(static_cast<int>(i));
        }
    };
    gather(true);
    if (!availableTerrainIndexes.empty()) return Lay(DrawCandidate());
    // Every fitting piece is in the chain: a copy of one goes at the scene root, outside the pool.
    gather(false);
    if (availableTerrainIndexes.empty()) {
        engine::Log("LevelGenerator: no piece may follow ", activeTerrain ? activeTerrain->Name() : std::string("?"));
        return;
    }
    Lay(engine::Clone(*DrawCandidate()));
}

template <class F>
void LevelGeneratorOf<F>::RepositionSingleTerrainForBoss() {
    Terrain* newest = activeTerrainProperties.Get();
    if (!newest || !snapObject) return;
    const int bossType = currentBossAvailableTerrainType;
    availableTerrainIndexes.clear();
    GameObject& pool = gameObject();
    int inUse = -1;  // a fitting piece in the chain, for the fallback below
    for (std::size_t i = 0; i < pool.ChildCount(); ++i) {
        const Terrain* t = pool.Child(i)->template GetComponent<Terrain>();
        if (!t || t->minimumStage > currentStage) continue;
        // A boss type of -1 sets no ground of its own, so the newest piece's list decides as
        // usual. Any other value must match exactly, whatever the newest piece allows. Pieces
        // marked notAvailableUntilBoss are not filtered out here, which is how they come into
        // play.
        const bool kind = bossType == -1 ? Lists(newest->availableTerrainTypes, t->TerrainType)
                                         : t->TerrainType == bossType;
        if (!kind) continue;
        if (t->isAvailable)
            availableTerrainIndexes.push_back(static_cast<int>(i));
        else if (inUse < 0)
            inUse = static_cast<int>(i);
    }
    if (!availableTerrainIndexes.empty()) return Lay(DrawCandidate());
    if (inUse < 0) {
        engine::Log("LevelGenerator: no piece of ground ", bossType, " for the boss");
        return;
    }
    // The pool is short of the boss's ground: rather a copy than an empty sky under the boss.
    engine::Log("LevelGenerator: no free piece of ground ", bossType, " for the boss; copying one in use");
    Lay(engine::Clone(*pool.Child(static_cast<std::size_t>(inUse))));
}

template <class F>
void LevelGeneratorOf<F>::RepositionTerrainForBoss(int biome) {
    Terrain* newest = activeTerrainProperties.Get();
    if (!newest || !snapObject) return;
    const auto row = std::find_if(kBridges.begin(), kBridges.end(), [&](const BridgeRow& b) {
        return static_cast<int>(b.biome) == biome && b.bossType == currentBossAvailableTerrainType &&
               std::find(b.newestTypes.begin(), b.newestTypes.end(), newest->TerrainType) != b.newestTypes.end();
    });
    // No row means no bridge is laid and hasBridge is left alone, so TerrainPassed can still
    // announce the boss by count.
    if (row == kBridges.end()) return;
    GameObject* bridge = gameObject().Find(row->bridge);
    if (!bridge || !bridge->GetComponent<Terrain>()) {
        engine::Log("LevelGenerator: no bridge piece '", row->bridge, "'");
        return;
    }
    Lay(bridge);
    // Set only once the bridge is laid. It turns off the announcement by count, and passing the
    // bridge brings the boss instead.
    Terrain::hasBridge = true;
}

template <class F>
void LevelGeneratorOf<F>::TerrainPassed(Terrain& piece) {
    // The piece is freed before anything is laid, so it can itself be a candidate for the boss's
    // ground in this same call.
    piece.isAvailable = true;
    ++terrainsPassed;
    auto* scroll = F::Scroll::Instance();
    // Read once, before the branch below can set it: the pass that starts boss time may lay a
    // bridge but no boss ground, which begins with the next pass.
    const bool bossTime = scroll && scroll->bossTime;
    if (bossTime) RepositionSingleTerrainForBoss();
    const int n = terrainsPassed;
    const int T = terenaUPocetku;
    // With 5 opening pieces, the third pass starts boss time and may lay a bridge. Without a
    // bridge, the fifth pass announces the boss; with one, the announcement waits until a piece
    // with "Bridge" in its name is passed.
    if (n == T - 2) {
        if (!bossTime) {
            RepositionTerrainForBoss(static_cast<int>(piece.stageSelected));
            if (scroll) scroll->bossTime = true;
        }
    } else if (piece.gameObject().Name().find(kBridgeMark) != std::string::npos) {
        SummonBoss();
    } else if (n == T && !Terrain::hasBridge) {
        SummonBoss();
        Terrain::hasBridge = true;
    }
}

template <class F>
void LevelGeneratorOf<F>::SummoningBoss() {
    const int stage = currentStage;
    int& level = BossLevel(stage);
    const engine::ExpectedSeries& holders = (stage % 3 == 1)   ? kPlaneHolders
                                            : (stage % 3 == 2) ? kShipHolders
                                                               : kTankHolders;
    // The boss is created at the start of the stage, long before its fight, so that its ground
    // type can be asked for while the chain is still running.
    currentBoss.Reset(engine::Spawn(holders(level), kHiddenBossPlace, {0, 0, 0}));
    if (GameObject* boss = currentBoss.Get()) {
        // The message goes out while the boss is still active, and only then is it switched off.
        // CallBoss keeps the same rule by activating the boss before it sends its own message.
        boss->SendMessage(kGetAvailableTerrainType);
        boss->SetActive(false);
    }
    // The level rises after the spawn, so this stage uses the old value and the next stage of the
    // same kind the new one, up to kMaxBossLevel. It rises even if the spawn gave no object.
    if (level < kMaxBossLevel) ++level;
}

// Announces the boss but does not show it; CallBoss does that. Music, banner, time and the plane's
// flags are handled separately, so a missing object skips only its own step.
template <class F>
void LevelGeneratorOf<F>::SummonBoss() {
    PlayCue(Cue::Stop_GameplayMusic);
    if (GameObject* banner = engine::FindObject("BossTime"); banner && banner->ChildCount() > 0)
        if (auto* a = AnimationOf(banner->Child(0))) a->Play();
    auto* plane = F::Controller::Instance();
    // Slowed time must end before the boss part. The controller, HUD and popups are set to match,
    // and the plane's NormalTime runs as a routine of this component.
    if (engine::Time::TimeScale() < 1) {
        F::Controller::pressedAndHold = true;
        if (auto* hud = F::Hud::Instance()) hud->normalTime = true;
        if (auto* popups = F::Popups::Instance()) popups->ResumeGame();
        if (plane) StartRoutine(plane->NormalTime(kNormalTimeDelay), "NormalTime");
    }
    // These flags are set whether or not time was slowed, so they stand outside the block above.
    if (plane) {
        plane->dontSlowTime = 1;
        plane->bossTimePart = true;
    }
}

template <class F>
void LevelGeneratorOf<F>::CallBoss() {
    GameObject* boss = currentBoss.Get();
    if (!boss) return;
    boss->SetActive(true);
    boss->SendMessage(kAdjustSpeed);
}

template <class F>
void LevelGeneratorOf<F>::PositionBoss() {
    GameObject* boss = currentBoss.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!boss || !camera) return;
    const BossKindRow& kind = BossKind(currentStage);
    // The offset is added to the camera's height at this moment: on a tank stage with the camera
    // at y 100, the boss goes to y 103 and z -30.
    boss->SetPosition({0, camera->gameObject().Position().y + static_cast<float>(kind.cameraOffsetY), kind.z});
    // Stored before the message is sent, so a handler that reads the field finds this stage's
    // offset.
    currentBossCameraOffsetY = kind.cameraOffsetY;
    boss->SendMessage(kSetCameraOffsetY);
}

template <class F>
void LevelGeneratorOf<F>::HideBossText() {
    // Turns off only the banner's own renderer; the object stays active.
    if (GameObject* banner = engine::FindObject("BossTime"))
        if (auto* r = banner->GetComponent<engine::Renderer>()) r->SetEnabled(false);
}

template <class F>
void LevelGeneratorOf<F>::StageClear() {
    stageCleared = true;
    PlayCue(Cue::Play_StageClear);
    engine::Prefs& prefs = engine::Prefs::Current();
    const int best = profile::ReadBestStage(prefs);
    // With a best stage of 6, clearing stage 4 hides the checkpoint holder and leaves the record
    // alone, while clearing stage 7 writes 7.
    if (currentStage <= best) {
        if (GameObject* holder = engine::FindObject("CheckpointHolder")) holder->SetActive(false);
    } else {
        profile::WriteBestStage(prefs, currentStage);
    }
    // The score counts the stage just cleared, since currentStage is raised only later, in
    // LoadNextStage. Saving is a static call and runs even when there is no plane instance.
    if (auto* plane = F::Plane::Instance()) plane->AddScore(currentStage * kStageClearScorePerStage);
    F::Plane::SaveStarsAndWeapons();
    if (GameObject* text = engine::FindObject("StageText"))
        if (auto* t = text->GetComponent<engine::Text>()) t->SetText("STAGE " + std::to_string(currentStage));
    if (auto* a = AnimationOf(engine::FindPath("StageClearHolder/AnimationHolder"))) a->Play();
}

// Removes no piece itself: it starts the routine whose scene load ends the stage.
template <class F>
void LevelGeneratorOf<F>::DestroyTerrains() {
    StartRoutine(LoadNextStage(), "LoadNextStage");
}

// Draws from the class-wide stage lists, which are kept from one scene to the next.
template <class F>
int LevelGeneratorOf<F>::DrawNextStagePosition(int currentPosition) {
    return StageBag{levels, levelsMade, minimalLevel}.Draw(currentPosition);
}

template <class F>
engine::Routine LevelGeneratorOf<F>::LoadNextStage() {
    // The curtain starts after 2 seconds and the scene loads after 4, so the second wait gives it
    // time to close.
    co_await engine::Wait(kCurtainDelay);
    auto* plane = F::Controller::Instance();
    GameObject* gui = plane && plane->guiCamera ? &plane->guiCamera->gameObject() : nullptr;
    // The curtain is looked for under the GUI camera first; the search of the whole scene serves
    // when there is no plane controller or it has no such camera.
    GameObject* curtain = gui ? gui->Find("LoadingHolder 1") : engine::FindObject("LoadingHolder 1");
    if (curtain && curtain->ChildCount() > 0)
        if (auto* a = AnimationOf(curtain->Child(0))) a->Play(kLoadingArrival);
    PlayCue(Cue::Play_DoorClosing);
    co_await engine::Wait(kCurtainDelay);
    ++currentStage;
    const int position = DrawNextStagePosition(engine::SceneManager::ActiveSceneIndex());
    // Class-wide values survive the scene load, so they are reset by hand. With 5 opening pieces
    // and a count left at 9, the next pass would be the tenth, and the counts of 3 and 5 that
    // bring the boss would never come.
    terrainsPassed = 0;
    Terrain::hasBridge = false;
    engine::SceneManager::LoadScene(position);
}

// The template bodies are defined in this source file, so every flight family that uses them must
// be instantiated here or its users will not link.
template class LevelGeneratorOf<MainFlight>;
template class LevelGeneratorOf<TutorialFlight>;

namespace {
const engine::Register<LevelGenerator> kRegister = LevelGenerator::Registration("LevelGenerator");
}

}  // namespace mokiri
