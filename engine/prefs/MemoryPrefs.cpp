/*
 * Seeds the cache with entries as already saved, so nothing starts out pending.
 */
#include "engine/prefs/MemoryPrefs.h"

namespace engine {

MemoryPrefs::MemoryPrefs(const std::vector<Entry>& entries) {
    for (const auto& e : entries) LoadSaved(e.key, e.value);
}

bool MemoryPrefs::Save() {
    MarkSaved();
    return true;
}

}  // namespace engine
