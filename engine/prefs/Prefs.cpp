#include "engine/prefs/Prefs.h"

#include <atomic>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/SqlitePrefs.h"

namespace engine {

namespace {

std::atomic<Prefs*> gCurrent{nullptr};

// Code that runs before the app has set its store (or a test that never does) still gets a
// working store, just one that forgets on exit. Never destroyed, so it outlives every caller.
Prefs& Fallback() {
    static Prefs* fallback = [] {
        Log("Prefs: no store set; using an in-memory store, nothing will be saved");
        return new MemoryPrefs();
    }();
    return *fallback;
}

}  // namespace

std::unique_ptr<Prefs> Prefs::Open(const std::filesystem::path& file) { return SqlitePrefs::Open(file); }

std::unique_ptr<Prefs> Prefs::InMemory() { return std::make_unique<MemoryPrefs>(); }

Prefs& Prefs::Current() {
    Prefs* current = gCurrent.load();
    return current ? *current : Fallback();
}

void Prefs::SetCurrent(Prefs* prefs) { gCurrent.store(prefs); }

bool Prefs::HasCurrent() { return gCurrent.load() != nullptr; }

}  // namespace engine
