#pragma once
// The desktop's own settings, beside the game's preference store in the data directory and never
// in it: the window as the player left it, volumes and the comfort preset. One small JSON file,
// described in docs/settings.md. A file that cannot be read as settings is kept aside under
// another name and the defaults are used, so a bad file costs the settings, never the game.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

struct WindowPlacement {
    int x = 0, y = 0, width = 540, height = 960;  // window points; x, y of the client area
    bool fullscreen = false;
    bool operator==(const WindowPlacement&) const = default;
};

struct DesktopSettings {
    std::optional<WindowPlacement> window;       // none until a window has been closed once
    bool integerScale = false;                   // playfield scaled by whole pixels only
    int musicVolume = 100, effectsVolume = 100;  // 0..100
    bool comfort = false;
    bool operator==(const DesktopSettings&) const = default;
};

constexpr const char* kSettingsFile = "settings.json";

/// The settings in `file`: defaults when it is missing. A file that is not valid settings JSON
/// is renamed to FILE.bad (replacing an older one) and `problem` says so in one line; a field of
/// the wrong type or out of range is left at its default (or clamped) and named in `problem`.
DesktopSettings LoadSettings(const std::filesystem::path& file, std::string& problem);
/// Writes the settings through a temporary file, so a crash never leaves half a file; false
/// with `error` when it cannot.
bool SaveSettings(const std::filesystem::path& file, const DesktopSettings& settings, std::string& error);

}  // namespace app
