#pragma once
// Ctrl+C and a polite kill end a run the way closing the window does: as a quit event, so the
// quit notice runs, the preferences are saved and a recording ends with the quit it saw.
namespace app {

/// Installs the handlers of SIGINT and SIGTERM (once; later calls do nothing).
void InstallStopSignals();
/// True once one of those signals arrived; reading it clears it.
bool TakeStopRequest();

}  // namespace app
