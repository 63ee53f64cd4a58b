/*
 * Opens the SQLite-backed store and picks a fallback for each way that can fail, then saves
 * pending changes through it. Open loads the rows of a writable store into the cache. A file that
 * is merely unavailable stays where it is, while an unreadable or read-only one is moved aside and
 * its readable values are carried into a fresh store. Where no writable store can be had, the
 * result is a memory store holding whatever was rescued. Save hands the cache's pending changes to
 * SqliteStore and clears them only after a successful commit.
 */
#include "engine/prefs/SqlitePrefs.h"

#include <exception>
#include <system_error>

#include "engine/log/Log.h"
#include "engine/prefs/MemoryPrefs.h"
#include "engine/prefs/StoreFile.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr const char* kMemoryOnly = "; keeping preferences in memory only, nothing will be saved";

std::unique_ptr<Prefs> InMemoryWith(const std::vector<Prefs::Entry>& entries) {
    return std::make_unique<MemoryPrefs>(entries);
}

}  // namespace

SqlitePrefs::SqlitePrefs(fs::path file, std::unique_ptr<SqliteStore> store)
    : file_(std::move(file)), store_(std::move(store)) {}

std::unique_ptr<Prefs> SqlitePrefs::Open(const fs::path& file) {
    try {
        const std::string name = file.string();
        if (file.empty()) {
            Log("Prefs: no store file given", kMemoryOnly);
            return InMemoryWith({});
        }
        std::error_code ec;
        const fs::path dir = file.parent_path();
        // A bare file name such as "prefs.db" has an empty parent path, so there is no directory
        // to create.
        if (!dir.empty() && !fs::is_directory(dir, ec)) {
            fs::create_directories(dir, ec);
            if (ec) {
                Log("Prefs: cannot create the data directory ", dir.string(), " (", ec.message(), ")", kMemoryOnly);
                return InMemoryWith({});
            }
        }

        SqliteStore::Opened opened = SqliteStore::Open(file);
        if (opened.skippedRows > 0) {
            Log("Prefs: skipped ", opened.skippedRows, " row(s) of ", name,
                " holding a value of the wrong type (first: '", opened.firstSkipped, "')");
        }
        // SQLite can open a write-protected file read-only even when asked for write access, so an
        // open store alone does not prove that saves will work.
        if (opened.store && !opened.store->ReadOnly()) {
            if (!opened.notice.empty()) Log("Prefs: ", name, " ", opened.notice);
            std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(file, std::move(opened.store)));
            // LoadSaved leaves nothing pending, so a Save() without later changes returns before
            // touching the disk.
            for (auto& e : opened.entries) prefs->LoadSaved(std::move(e.key), std::move(e.value));
            return prefs;
        }
        // A busy or locked file may be a perfectly good store, so it must not be moved aside.
        if (opened.failure == SqliteStore::Failure::Unavailable) {
            Log("Prefs: cannot open ", name, " (", opened.error, ")", kMemoryOnly);
            return InMemoryWith({});
        }

        // Either unreadable, or readable but not writable. Whatever values did read come along
        // to the new file rather than stay behind in the old one.
        const std::vector<Entry> rescued = std::move(opened.entries);
        // Built before the reset below, because the wording depends on whether a store was opened.
        const std::string problem = opened.store ? " cannot be written"
                                                 : " is not a readable store (" + opened.error + ")";
        // Closes the connection so that the file is not still open when it is renamed.
        opened.store.reset();

        MoveAsideResult moved = MoveAside(file);
        if (moved.aside.empty()) {
            Log("Prefs: ", name, problem, " and could not be moved aside (", moved.error, ")", kMemoryOnly);
            return InMemoryWith(rescued);
        }
        Log("Prefs: ", name, problem, "; moved it to ", moved.aside.string(),
            rescued.empty()
                ? std::string(" and starting with an empty store")
                : " and carrying its " + std::to_string(rescued.size()) + " readable value(s) to a new store");
        if (!moved.error.empty()) {
            // The journal belongs to the old file; a new store must not start beside it.
            Log("Prefs: ", moved.error, kMemoryOnly);
            return InMemoryWith(rescued);
        }

        SqliteStore::Opened fresh = SqliteStore::Open(file);
        if (!fresh.store || fresh.store->ReadOnly()) {
            Log("Prefs: cannot create a new store at ", name, " (",
                fresh.store ? std::string("it cannot be written") : fresh.error, ")", kMemoryOnly);
            return InMemoryWith(rescued);
        }
        std::unique_ptr<SqlitePrefs> prefs(new SqlitePrefs(file, std::move(fresh.store)));
        // Normally empty, unless another process made the file in the meantime.
        for (auto& e : fresh.entries) prefs->LoadSaved(std::move(e.key), std::move(e.value));
        // Rescued values go through the setters, not LoadSaved, because the new file lacks them
        // and they must count as pending. A value the new file already holds unchanged adds no
        // write.
        for (const auto& e : rescued) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>)
                        prefs->SetInt(e.key, v);
                    else if constexpr (std::is_same_v<T, float>)
                        prefs->SetFloat(e.key, v);
                    else
                        prefs->SetString(e.key, v);
                },
                e.value);
        }
        // The result can be ignored: on failure Save() logs the reason and the values stay pending
        // for the next call.
        if (!rescued.empty()) prefs->Save();
        return prefs;
    } catch (const std::exception& e) {
        Log("Prefs: cannot open ", file.string(), " (", e.what(), ")", kMemoryOnly);
        return InMemoryWith({});
    }
}

bool SqlitePrefs::Save() {
    if (!HasPending()) return true;
    std::string error;
    try {
        // If the commit fails or throws, MarkSaved is skipped, so the next Save() sends the same
        // changes again along with any newer ones.
        if (store_->Commit(Pending(), error)) {
            MarkSaved();
            return true;
        }
    } catch (const std::exception& e) {
        error = e.what();
    }
    Log("Prefs: could not save ", file_.string(), " (", error, "); the changes stay pending");
    return false;
}

}  // namespace engine
