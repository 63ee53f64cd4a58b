#pragma once
// One run of the game as the command line asks: set-up (data directory, preferences, platform,
// content, seed, start scene, input script, recording), the frame loop, and the end (quit
// notice, summary, dump, saving the preferences).
#include <iosfwd>
#include <memory>

#include "app/AppOptions.h"
#include "app/Frontend.h"

namespace app {

/// Runs the game; returns the process exit code. `frontend` null: chosen from the options
/// (headless, or paced without a window until the window frontend exists). Normal output goes to
/// `out`, the one line of a failure to `err`.
int RunApp(const AppOptions& options, std::ostream& out, std::ostream& err, Frontend* frontend = nullptr);

/// `mokiri --validate`: loads and checks all content; prints the problems (exit 1) or
/// "content OK: N scenes, M templates, ..." (exit 0).
int ValidateContent(const AppOptions& options, std::ostream& out, std::ostream& err);

}  // namespace app
