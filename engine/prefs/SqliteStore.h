#pragma once
// One SQLite connection to a preference file: checks at open that the file really is our store,
// reads it whole, and applies a batch of changes in one transaction.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/CachedPrefs.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStore {
public:
    /// Why an open failed, which decides what the caller may do with the file.
    enum class Failure {
        None,
        NotAStore,    // the file is there but is not a store we can read: move it aside
        Unavailable,  // the file may be fine (locked, out of memory, cannot be created): leave it
    };

    struct Opened {
        std::unique_ptr<SqliteStore> store;  // null on failure
        Failure failure = Failure::None;
        std::string error;
        // Every readable row, sorted by key. Also filled for a NotAStore file whose rows all
        // read but which failed its integrity check: those values are worth keeping.
        std::vector<Prefs::Entry> entries;
        int skippedRows = 0;       // rows whose key or value had a wrong type
        std::string firstSkipped;  // the key of the first of those, for the log
        std::string notice;        // worth a log line though nothing failed (an empty file taken as new)
    };

    /// Opens or creates the store at `file`.
    static Opened Open(const std::filesystem::path& file);

    ~SqliteStore();
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    /// True when SQLite could open the file for reading only (no write permission).
    bool ReadOnly() const;

    /// Applies `changes` in one transaction. On failure nothing is applied and `error` says why.
    bool Commit(const PendingChanges& changes, std::string& error);

    static constexpr int kApplicationId = 0x4D4B5046;  // "MKPF", tells our store from other SQLite files
    static constexpr int kSchemaVersion = 1;

private:
    explicit SqliteStore(sqlite3* db) : db_(db) {}
    int Prepare();

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
};

}  // namespace engine
