/*
 * Gets a store file out of the way by renaming it to a free name stamped with the current time.
 * MoveAside takes that name from AsidePath, which tries candidates until Taken finds one free
 * along with its companion names. The store is renamed first and its companions follow under the
 * same new name.
 */
#include "engine/prefs/StoreFile.h"

#include <cstdio>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

bool Taken(const fs::path& p) {
    std::error_code ec;
    // symlink_status so a dangling link also counts as taken; an error means we cannot tell,
    // so treat it as taken rather than risk renaming over something.
    if (fs::exists(fs::symlink_status(p, ec))) return true;
    if (ec && ec != std::errc::no_such_file_or_directory) return true;
    // A leftover companion under an otherwise free name would end up paired with the moved store,
    // or be replaced by the renames.
    for (const char* suffix : kStoreCompanions) {
        fs::path companion = p;
        companion += suffix;
        if (fs::exists(fs::symlink_status(companion, ec))) return true;
    }
    return false;
}

}  // namespace

fs::path AsidePath(const fs::path& file, const std::tm& when) {
    char stamp[96];
    // tm_year counts from 1900 and tm_mon from 0, so 125 and 0 print as 202501.
    std::snprintf(stamp, sizeof stamp, ".unreadable-%04d%02d%02d-%02d%02d%02d", when.tm_year + 1900, when.tm_mon + 1,
                  when.tm_mday, when.tm_hour, when.tm_min, when.tm_sec);
    fs::path base = file;
    base += stamp;
    fs::path candidate = base;
    for (int n = 2; Taken(candidate); ++n) {
        candidate = base;
        candidate += "-" + std::to_string(n);
    }
    return candidate;
}

MoveAsideResult MoveAside(const fs::path& file) {
    MoveAsideResult result;
    std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) gmtime_r(&now, &local);
    fs::path target = AsidePath(file, local);

    std::error_code ec;
    fs::rename(file, target, ec);
    // Stopping here leaves the companions beside the store they belong to.
    if (ec) {
        result.error = "cannot rename " + file.string() + " to " + target.string() + ": " + ec.message();
        return result;
    }
    result.aside = target;
    for (const char* suffix : kStoreCompanions) {
        fs::path from = file;
        from += suffix;
        if (!fs::exists(fs::symlink_status(from, ec))) continue;
        fs::path to = target;
        to += suffix;
        fs::rename(from, to, ec);
        // The first failure is the one kept, and the loop still tries the remaining companions.
        // aside is already set, so a result can carry both a path and an error.
        if (ec && result.error.empty()) {
            result.error = "cannot rename " + from.string() + " to " + to.string() + ": " + ec.message();
        }
    }
    return result;
}

}  // namespace engine
