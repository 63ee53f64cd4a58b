// mokiri: the game's executable. Everything it does is in AppRun.cpp; this only hands over argv.
#include <iostream>

#include "app/AppOptions.h"
#include "app/AppRun.h"
#include "app/StopSignals.h"
#include "engine/log/Log.h"

int main(int argc, char** argv) {
    app::ParsedCommandLine parsed = app::ParseCommandLine(argc, argv, std::cout, std::cerr);
    if (parsed.exitNow) return *parsed.exitNow;
    app::InstallStopSignals();
    // The game's diagnostic lines are part of what a player or a bug report sees.
    engine::Logger::Get().SetEcho(true);
    return app::RunApp(parsed.options, std::cout, std::cerr);
}
