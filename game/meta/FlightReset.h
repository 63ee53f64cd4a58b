#pragma once
// A new flight from stage 1: what a restart and the play button both put back, so the next
// stage scene starts as the first of a fresh run (a checkpoint start: the start circle waits).
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F = MainFlight>
void ResetFlightState() {
    using Level = typename F::Level;
    Level::terrainsPassed = 0;
    F::Popups::gameStarted = false;
    F::Plane::score = 0;
    F::Terrain::hasBridge = false;
    Level::checkpoint = true;
    Level::currentStage = 1;
    Level::currentBossPlaneLevel = Level::currentBossShipLevel = Level::currentBossTankLevel = 1;
    F::Plane::numberOfKills = 0;
}

}  // namespace mokiri
