/*
 * Builds the console report of a demo run from the state its components left behind: fields on the
 * scene's objects, the engine's clock, the log and the preferences. One pass over the objects adds
 * up the movers and picks out a ticker, a pointer and a director. The lines then follow in a fixed
 * order, some of them only when there is something to tell.
 */
#include "app/demo/DemoSummary.h"

#include <cstdio>

#include "app/demo/DemoContact.h"
#include "app/demo/DemoDirector.h"
#include "app/demo/DemoMover.h"
#include "app/demo/DemoPointer.h"
#include "app/demo/DemoTicker.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/prefs/Prefs.h"

namespace demo {

namespace {
// Gives one decimal, so 12.34 becomes "12.3"; snprintf cuts a longer number at the buffer's end
// instead of overrunning it.
std::string Fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}
}  // namespace

std::vector<std::string> DemoSummary(const engine::Engine& engine) {
    const engine::Scene* scene = engine.ActiveScene();
    if (!scene || scene->Name() != kSceneName) return {};
    std::vector<std::string> lines;
    int movers = 0;
    double travelled = 0;
    const DemoTicker* ticker = nullptr;
    const DemoPointer* pointer = nullptr;
    const DemoDirector* director = nullptr;
    for (const engine::GameObject* o : engine.AllObjects()) {
        if (const auto* m = o->GetComponent<DemoMover>()) {
            ++movers;
            travelled += m->travelled;
        }
        // Each of these three keeps the first one found, so further copies in the scene are not
        // reported.
        if (!ticker) ticker = o->GetComponent<DemoTicker>();
        if (!pointer) pointer = o->GetComponent<DemoPointer>();
        if (!director) director = o->GetComponent<DemoDirector>();
    }
    lines.push_back("Demo: " + std::to_string(movers) + " objects moved " + Fixed1(travelled) + " units in " +
                    Fixed1(engine.clock.time) + " s of game time (" + std::to_string(engine.clock.frame) + " frames)");
    if (ticker)
        lines.push_back("Demo: the routine ticked " + std::to_string(ticker->ticks) + " times, every " +
                        Fixed1(ticker->interval) + " s");
    if (pointer && pointer->presses > 0)
        lines.push_back("Demo: the pointer pressed " + std::to_string(pointer->presses) + " times and drew " +
                        std::to_string(pointer->prize));
    if (director && director->shows > 0)
        lines.push_back("Demo: the button asked for " + std::to_string(director->shows) + " loop-the-loop" +
                        (director->shows == 1 ? "" : "s"));
    std::string contactLine;
    // rfind from position 0 matches only at the line's start, and each match replaces the one
    // before, so the latest contact is reported.
    for (const auto& l : engine::Logger::Get().Lines())
        if (l.rfind("DemoContact:", 0) == 0) contactLine = l;
    lines.push_back(contactLine.empty() ? "Demo: no contact happened"
                                        : "Demo: the contact was logged: \"" + contactLine + "\"");
    if (engine::Prefs::Current().HasKey(DemoContact::kPrefKey))
        lines.push_back(std::string("Demo: the preference ") + DemoContact::kPrefKey + " is now " +
                        std::to_string(engine::Prefs::Current().GetInt(DemoContact::kPrefKey)));
    return lines;
}

}  // namespace demo
