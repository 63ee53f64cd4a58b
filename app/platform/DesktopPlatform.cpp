/*
 * Answers the engine's platform calls on a desktop. The constructor settles where LocalNow gets
 * its time: a set clock moved on by engine time, or the system time passed through LocalTimeOf.
 * Quit and KeepScreenAwake check for a running engine or SDL video before they use it.
 */
#include "app/platform/DesktopPlatform.h"

#include <SDL.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/time/Time.h"

namespace app {

engine::LocalDateTime LocalTimeOf(long long t) {
    const std::time_t time = static_cast<std::time_t>(t);
    std::tm tm{};
    if (!localtime_r(&time, &tm)) return {};
    // The C fields count years from 1900 and months from 0, so 124 and 0 become 2024 and 1.
    engine::LocalDateTime v{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
    if (v.second > 59) v.second = 59;  // a leap second has no place in the stored form
    return v;
}

DesktopPlatform::DesktopPlatform(DesktopPlatformOptions options)
    : clock_(options.clockStart ? std::optional<engine::SetClock>(*options.clockStart) : std::nullopt),
      opener_(std::move(options.browserProgram)),
      connectivity_(std::move(options.connectivityUrl), options.connectivityTimeoutMs) {}

engine::LocalDateTime DesktopPlatform::LocalNow() {
    // Without an engine no run time has passed, so the set clock is read at 0.
    if (clock_) return clock_->At(engine::Engine::HasCurrent() ? engine::Time::RealNow() : 0);
    return LocalTimeOf(static_cast<long long>(std::time(nullptr)));
}

bool DesktopPlatform::OpenUrl(std::string_view url) { return opener_.Open(url); }

void DesktopPlatform::Quit() {
    if (engine::Engine::HasCurrent()) engine::Engine::Current().RequestQuit();
}

void DesktopPlatform::KeepScreenAwake(bool awake) {
    keepAwake_ = awake;
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (awake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

}  // namespace app
