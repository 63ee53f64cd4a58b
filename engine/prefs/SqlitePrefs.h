#pragma once
// The store the game runs on: values live in memory, Save() writes what changed to a SQLite file.
#include <filesystem>
#include <memory>

#include "engine/prefs/CachedPrefs.h"
#include "engine/prefs/SqliteStore.h"

namespace engine {

class SqlitePrefs final : public CachedPrefs {
public:
    /// Opens `file`, moving an unreadable one aside; falls back to a MemoryPrefs when the disk
    /// cannot be used at all. Never null, never throws.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);

    bool Save() override;
    std::filesystem::path File() const override { return file_; }

private:
    SqlitePrefs(std::filesystem::path file, std::unique_ptr<SqliteStore> store);

    std::filesystem::path file_;
    std::unique_ptr<SqliteStore> store_;
};

}  // namespace engine
