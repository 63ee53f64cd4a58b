/*
 * Turns SIGINT and SIGTERM into a flag that TakeStopRequest reads and clears.
 */
#include "app/StopSignals.h"

#include <csignal>

namespace app {

namespace {
volatile std::sig_atomic_t gStop = 0;

extern "C" void OnStopSignal(int) { gStop = 1; }
}  // namespace

void InstallStopSignals() {
    // The static's initializer runs once, which makes repeated calls harmless.
    static const bool installed = [] {
        struct sigaction action {};
        action.sa_handler = OnStopSignal;
        sigemptyset(&action.sa_mask);
        sigaction(SIGINT, &action, nullptr);
        sigaction(SIGTERM, &action, nullptr);
        return true;
    }();
    (void)installed;
}

bool TakeStopRequest() {
    if (!gStop) return false;
    // Several signals before this point count as one request.
    gStop = 0;
    return true;
}

}  // namespace app
