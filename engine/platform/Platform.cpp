#include "engine/platform/Platform.h"

#include "engine/log/Log.h"

namespace engine {

namespace {

Platform* gCurrent = nullptr;

// Code that runs before the app has set a device (a tool, a test that needs none) still gets
// answers that keep it on a safe path.
class InertPlatform final : public Platform {
public:
    LocalDateTime LocalNow() override {
        Mention();
        return {};
    }
    bool OpenUrl(std::string_view url) override {
        Mention();
        Log("Platform: not opening '", url, "': no platform is set");
        return false;
    }
    void Quit() override {
        Mention();
        Log("Platform: quit ignored: no platform is set");
    }
    void KeepScreenAwake(bool) override { Mention(); }
    std::vector<std::string> InstalledPackages() override {
        Mention();
        return {};
    }
    bool CheckConnectivity() override {
        Mention();
        return false;
    }

private:
    void Mention() {
        if (mentioned_) return;
        mentioned_ = true;
        Log("Platform: no platform set; device services answer as an offline device");
    }
    bool mentioned_ = false;
};

Platform& Inert() {
    static InertPlatform inert;
    return inert;
}

}  // namespace

Platform& Platform::Current() { return gCurrent ? *gCurrent : Inert(); }

void Platform::SetCurrent(Platform* platform) { gCurrent = platform; }

bool Platform::HasCurrent() { return gCurrent != nullptr; }

ScopedPlatform::ScopedPlatform(Platform& platform) : previous_(gCurrent) { Platform::SetCurrent(&platform); }

ScopedPlatform::~ScopedPlatform() { Platform::SetCurrent(previous_); }

}  // namespace engine
