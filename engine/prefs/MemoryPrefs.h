#pragma once
// A store that never touches the disk: for tests, and the fallback when the data directory or the
// store file cannot be used. Save() only forgets what was pending.
#include "engine/prefs/CachedPrefs.h"

namespace engine {

class MemoryPrefs final : public CachedPrefs {
public:
    MemoryPrefs() = default;
    /// Starts with `entries` already in place (the values rescued from a store that cannot be
    /// written any more).
    explicit MemoryPrefs(const std::vector<Entry>& entries);

    bool Save() override;
    std::filesystem::path File() const override { return {}; }
};

}  // namespace engine
