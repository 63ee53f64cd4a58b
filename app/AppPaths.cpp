/*
 * Settles where preferences are stored and where content is read, from the caller's choice, the
 * environment and the executable's own location. Only the data directory can fail with an error;
 * the content search ends in a fallback path that is not checked.
 */
#include "app/AppPaths.h"

#include <cstdlib>
#include <system_error>

namespace app {

namespace fs = std::filesystem;

std::optional<fs::path> DefaultDataDir(std::string& error) {
    // The XDG rule: a relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "mokiri";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local" / "share" / "mokiri";
    error = "no data directory: neither XDG_DATA_HOME nor HOME is set (give one with --data-dir)";
    return std::nullopt;
}

bool EnsureDirectory(const fs::path& dir, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(dir, ec)) return true;
    fs::create_directories(dir, ec);
    if (!ec && fs::is_directory(dir, ec)) return true;
    // A clear ec means creation reported no error, yet the path is still not a directory.
    const std::string reason = ec ? ec.message() : std::string("a file of that name is in the way");
    error = "cannot create data directory '" + dir.string() + "': " + reason;
    return false;
}

fs::path FindContentRoot(const std::optional<fs::path>& explicitRoot) {
    if (explicitRoot) return *explicitRoot;
    if (const char* env = std::getenv("MOKIRI_CONTENT"); env && *env) return env;
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const fs::path bin = exe.parent_path();
        // build.json marks a content folder. For /opt/bin/mokiri the first try is
        // /opt/share/mokiri/content, then /opt/bin/content; normalizing removes the "..".
        for (const fs::path& candidate : {bin / ".." / "share" / "mokiri" / "content", bin / "content"})
            if (fs::is_regular_file(candidate / "build.json", ec)) return candidate.lexically_normal();
    }
    return fs::path(MOKIRI_SOURCE_DIR) / "content";
}

}  // namespace app
