#pragma once
// The services of the device the game runs on, as the game calls them. The desktop build
// implements them in app/platform, a phone port in its own folder, tests with the doubles in
// tests/support.
//
/// One class with every service, rather than one interface per service: a port implements the
/// whole device in one place, the game reaches every service through one accessor, and a test
/// replaces the device with one object. Each call is allowed at any time on the game's thread.
/// Platform::Current() is never null: until the app or a test sets one, it is an inert device
/// that answers safely (no network, nothing opened, the clock at 1970-01-01) and says so once
/// in the log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/LocalDateTime.h"

namespace engine {

class Platform {
public:
    virtual ~Platform() = default;

    /// The device's local date and time now.
    virtual LocalDateTime LocalNow() = 0;
    /// Opens a web address in the device's browser. Returns false (with a log line) when the
    /// address is refused or nothing could be started; true means the request was handed on,
    /// not that a page loaded.
    virtual bool OpenUrl(std::string_view url) = 0;
    /// Asks the application to end after the current frame.
    virtual void Quit() = 0;
    /// Keeps the screen from dimming or locking while the game runs (true), or lets it (false).
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Names of the installed application packages ("com.example.app").
    virtual std::vector<std::string> InstalledPackages() = 0;
    /// True when a web request answered without error. Blocks for at most a short time-out
    /// (a couple of seconds).
    virtual bool CheckConnectivity() = 0;

    /// LocalNow() in the stored text form, "2026-12-23 14:05:09".
    std::string LocalNowText() { return LocalNow().Text(); }

    /// The device in use (see the contract above).
    static Platform& Current();
    /// Sets the device in use; null goes back to the inert one. The caller keeps ownership and
    /// keeps it alive while it is current.
    static void SetCurrent(Platform* platform);
    static bool HasCurrent();
};

/// Makes `platform` current for a scope and restores the previous one after (tests, the app).
class ScopedPlatform {
public:
    explicit ScopedPlatform(Platform& platform);
    ~ScopedPlatform();
    ScopedPlatform(const ScopedPlatform&) = delete;
    ScopedPlatform& operator=(const ScopedPlatform&) = delete;

private:
    Platform* previous_;
};

}  // namespace engine
