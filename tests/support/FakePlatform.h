#pragma once
// A device for tests: a clock that only moves when told, and recorders of what the game asked
// of the device. Becomes the current platform for its lifetime.
#include <string>
#include <vector>

#include "engine/platform/Platform.h"

namespace testing_support {

class FakePlatform : public engine::Platform {
public:
    FakePlatform();
    ~FakePlatform() override;
    FakePlatform(const FakePlatform&) = delete;
    FakePlatform& operator=(const FakePlatform&) = delete;

    // ---- what the device answers (set by the test)
    engine::LocalDateTime now{2026, 12, 23, 14, 5, 9};
    std::vector<std::string> packages;
    bool online = true;
    /// When false OpenUrl answers as if the browser could not be started.
    bool browserAvailable = true;

    /// Moves the clock on by whole seconds, across days, months and years.
    void Advance(long long seconds);
    /// Sets the clock from the stored text form; false (clock unchanged) for any other text.
    bool SetNow(const std::string& text);

    // ---- what the game asked (read by the test)
    std::vector<std::string> openedUrls;
    int quitRequests = 0;
    std::vector<bool> screenAwakeCalls;
    int connectivityChecks = 0;

    engine::LocalDateTime LocalNow() override { return now; }
    bool OpenUrl(std::string_view url) override;
    void Quit() override { ++quitRequests; }
    void KeepScreenAwake(bool awake) override { screenAwakeCalls.push_back(awake); }
    std::vector<std::string> InstalledPackages() override { return packages; }
    bool CheckConnectivity() override {
        ++connectivityChecks;
        return online;
    }

private:
    engine::Platform* previous_;
};

}  // namespace testing_support
