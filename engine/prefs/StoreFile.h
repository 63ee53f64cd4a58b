#pragma once
// Moving an unusable store file out of the way. Nothing here deletes: a player's progress that we
// failed to read may still be rescued by hand.
#include <ctime>
#include <filesystem>
#include <string>

namespace engine {

/// The companion files SQLite may keep next to a store. A hot rollback journal left beside a new
/// store would be played back into it, so it always travels with its store.
inline constexpr const char* kStoreCompanions[] = {"-journal", "-wal", "-shm"};

/// `file` + ".unreadable-YYYYMMDD-HHMMSS" at local time `when`, with "-2", "-3", ... appended
/// when that name (or its journal) is already taken.
std::filesystem::path AsidePath(const std::filesystem::path& file, const std::tm& when);

struct MoveAsideResult {
    std::filesystem::path aside;  // where the store went; empty when it could not be moved
    std::string error;            // empty on full success
};

/// Renames `file` (a file or a directory) and its companions to AsidePath(file, now).
MoveAsideResult MoveAside(const std::filesystem::path& file);

}  // namespace engine
