/*
 * Decides when a terrain piece leaves use and puts it back into play. LayAt places a piece and
 * clears isAvailable; from then on Update compares the piece's end with the bottom of the main
 * camera's view, and once it is reached reports to the level through TerrainPassed.
 */
#include "game/level/MoveBg.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/flight/FlightFamilies.h"
#include "game/level/GroundEnemiesActivation.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Terrain> MoveBgOf<F>::Registration(std::string_view name) {
    using Self = MoveBgOf<F>;
    engine::Register<Terrain> r(name);
    r.Static("hasBridge", &hasBridge)
        .Field("TerrainType", &Self::TerrainType)
        .Field("availableTerrainTypes", &Self::availableTerrainTypes)
        .Field("minimumStage", &Self::minimumStage)
        .Field("isAvailable", &Self::isAvailable)
        .Field("notAvailableUntilBoss", &Self::notAvailableUntilBoss)
        .Field("stageSelected", &Self::stageSelected);
    return r;
}

template <class F>
void MoveBgOf<F>::Awake() {
    // Found at creation rather than on the first frame: the level generator lays the chain on
    // its own first frame and must find every piece's snap point whatever the order of Starts.
    snapObject.Reset(gameObject().Find("SnapObject"));
    endPos.Reset(gameObject().Find("EndPos"));
}

template <class F>
void MoveBgOf<F>::LayAt(engine::Vec3 position) {
    gameObject().SetPosition(position);
    isAvailable = false;
    for (GroundEnemiesActivation* group : gameObject().template GetComponentsInChildren<GroundEnemiesActivation>(true))
        group->Rearm();
}

template <class F>
void MoveBgOf<F>::Update() {
    // A pooled piece is skipped; otherwise one lying below the view would be reported on every
    // frame.
    if (isAvailable || !endPos) return;
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // orthographicSize is half the view's height: a camera at y 20 with size 5 has its bottom at
    // 15. An end at 15.1 still waits, one at exactly 15 counts as passed.
    const float viewBottom = camera->gameObject().Position().y - camera->orthographicSize;
    if (endPos->Position().y > viewBottom) return;
    // With no level present nothing is counted, and the piece simply becomes free again.
    if (auto* level = F::Level::Instance())
        level->TerrainPassed(static_cast<Terrain&>(*this));
    else
        isAvailable = true;
}

template class MoveBgOf<MainFlight>;
template class MoveBgOf<TutorialFlight>;

namespace {
const engine::Register<MoveBg> kRegister = MoveBg::Registration("MoveBg");
}

}  // namespace mokiri
