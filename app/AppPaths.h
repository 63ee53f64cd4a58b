#pragma once
// Where the app keeps the player's data and finds its content on a desktop machine.
#include <filesystem>
#include <optional>
#include <string>

namespace app {

/// $XDG_DATA_HOME/mokiri when that is set to an absolute path, else $HOME/.local/share/mokiri;
/// no value (with `error`) when neither variable helps.
std::optional<std::filesystem::path> DefaultDataDir(std::string& error);
/// Creates `dir` (and its parents) when missing. False with `error` ("cannot create data
/// directory '/x': Permission denied") when it cannot, or when it names a file.
bool EnsureDirectory(const std::filesystem::path& dir, std::string& error);

/// The content folder: `explicitRoot` when given, else $MOKIRI_CONTENT, else share/mokiri/content
/// or content/ beside the installed executable, else the source tree's content/.
std::filesystem::path FindContentRoot(const std::optional<std::filesystem::path>& explicitRoot);

}  // namespace app
