#pragma once
// The desktop stand-ins for the phone services: the C library's local time, xdg-open for web
// addresses, the engine's quit, SDL's screen saver switch, no installed packages and a libcurl
// connectivity check.
#include <optional>
#include <string>

#include "app/platform/ConnectivityCheck.h"
#include "app/platform/UrlOpener.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"

namespace app {

struct DesktopPlatformOptions {
    std::string connectivityUrl = ConnectivityCheck::kDefaultUrl;
    long connectivityTimeoutMs = ConnectivityCheck::kDefaultTimeoutMs;
    std::string browserProgram = "xdg-open";
    /// Set: the local clock starts at this moment with the run and runs on with its frames (so a
    /// headless run and its replay meet the same moments); unset: the computer's own clock.
    std::optional<engine::LocalDateTime> clockStart;
};

class DesktopPlatform : public engine::Platform {
public:
    explicit DesktopPlatform(DesktopPlatformOptions options = {});

    engine::LocalDateTime LocalNow() override;
    bool OpenUrl(std::string_view url) override;
    /// Asks the running engine to stop after this frame (the app then sends the quit notice).
    void Quit() override;
    /// Switches the screen saver off while a window exists; without one there is no screen to
    /// keep awake and the wish is only remembered.
    void KeepScreenAwake(bool awake) override;
    /// A desktop has no application packages the game could look for.
    std::vector<std::string> InstalledPackages() override { return {}; }
    bool CheckConnectivity() override { return connectivity_.Run(); }

    bool ScreenKeptAwake() const { return keepAwake_; }

private:
    std::optional<engine::SetClock> clock_;
    UrlOpener opener_;
    ConnectivityCheck connectivity_;
    bool keepAwake_ = false;
};

/// `t` (seconds since the epoch) as local calendar time, through localtime_r.
engine::LocalDateTime LocalTimeOf(long long t);

}  // namespace app
