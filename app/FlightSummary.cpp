/*
 * Builds the closing text of a run from the live scene: the plane decides whether there is a
 * summary at all, and the scroll rig adds its own line when present. Stage, health and score come
 * from static fields, the rest from the components found and the engine's clock, so it must be
 * called while the scene is still loaded.
 */
#include "app/FlightSummary.h"

#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Spawn.h"
#include "game/flight/GameManager.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"

namespace app {

namespace {
// The arguments go through C varargs, so each must match its printf conversion and a std::string
// cannot be passed. Text beyond 255 characters is cut off.
template <typename... Args>
std::string Format(const char* format, Args... args) {
    char buf[256];
    std::snprintf(buf, sizeof buf, format, args...);
    return buf;
}
}  // namespace

std::vector<std::string> FlightSummary(const engine::Engine& engine) {
    const auto* plane = engine::FindComponent<mokiri::PlaneManager>();
    if (!plane) return {};
    using mokiri::MokiriPlane;
    std::vector<std::string> lines;
    lines.push_back(Format("flight: %lld frames, %.1f s of game time, time scale now %.2f",
                           static_cast<long long>(engine.clock.frame), engine.clock.time, engine.clock.timeScale));
    const auto* rig = engine::FindComponent<mokiri::GameManager>();
    if (rig)
        lines.push_back(
            Format("the scroll rig is at y %.1f (speed %.1f units/s)", rig->gameObject().Position().y, rig->speed));
    using mokiri::LevelGenerator;
    // Without a rig the null test stops first and the boss note is left out.
    lines.push_back(Format("stage %d: %d terrain pieces passed%s", LevelGenerator::currentStage,
                           LevelGenerator::terrainsPassed, rig && rig->bossTime ? ", boss time" : ""));
    const engine::Vec3 p = plane->gameObject().Position();
    lines.push_back(
        Format("the plane is at (%.1f, %.1f), control scheme %d; it fired %d main-gun shots and "
               "entered slow time %d times",
               p.x, p.y, mokiri::PlaneManager::controlType, plane->shotsFired, plane->slowTimeEntries));
    lines.push_back(Format("health %d/%d, armor %d/%d, score %d, stars %d", MokiriPlane::health,
                           MokiriPlane::healthStart, MokiriPlane::armor, MokiriPlane::armorStart, MokiriPlane::score,
                           MokiriPlane::stars));
    return lines;
}

}  // namespace app
