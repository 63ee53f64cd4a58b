#pragma once
// A new flight: what a restart, the play button and the stage buttons all put back, so the next
// stage scene starts as the first of a fresh run (a checkpoint start: the start circle waits).
#include "game/flight/FlightFamilies.h"

namespace mokiri {

/// The three bosses' levels a flight starts with.
struct BossLevels {
    int plane = 1, ship = 1, tank = 1;
};

template <class F = MainFlight>
void ResetFlightState(int startingStage = 1, BossLevels bosses = {}) {
    using Level = typename F::Level;
    Level::terrainsPassed = 0;
    F::Popups::gameStarted = false;
    F::Plane::score = 0;
    F::Terrain::hasBridge = false;
    Level::checkpoint = true;
    Level::currentStage = startingStage;
    Level::currentBossPlaneLevel = bosses.plane;
    Level::currentBossShipLevel = bosses.ship;
    Level::currentBossTankLevel = bosses.tank;
    F::Plane::numberOfKills = 0;
}

}  // namespace mokiri
