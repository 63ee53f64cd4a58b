#include "engine/prefs/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <string_view>
#include <system_error>

#include "engine/prefs/StoreHeader.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Long enough to ride out another process's save, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 500;

// Floats go to disk as their 32-bit pattern in an INTEGER: a REAL column would turn NaN into NULL
// and may store -0.0 as the integer 0, and both must read back bit for bit.
constexpr const char* kCreateSchema =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value) WITHOUT ROWID;"
    "PRAGMA application_id = 1296781382;"
    "PRAGMA user_version = 1;"
    "COMMIT;";
static_assert(SqliteStore::kApplicationId == 1296781382 && SqliteStore::kSchemaVersion == 1,
              "kCreateSchema spells these out");

struct Statement {
    sqlite3_stmt* s = nullptr;
    ~Statement() { sqlite3_finalize(s); }
};

int Fail(sqlite3* db, int rc, std::string& why) {
    why = sqlite3_errmsg(db);
    return rc;
}

int Exec(sqlite3* db, const char* sql, std::string& why) {
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return rc == SQLITE_OK ? rc : Fail(db, rc, why);
}

// For the statements that answer with a single number ("PRAGMA user_version").
int QueryInt(sqlite3* db, const char* sql, long long& out, std::string& why) {
    Statement st;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st.s, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, why);
    rc = sqlite3_step(st.s);
    if (rc == SQLITE_ROW) {
        out = sqlite3_column_int64(st.s, 0);
        return SQLITE_OK;
    }
    if (rc == SQLITE_DONE) {
        out = 0;
        return SQLITE_OK;
    }
    return Fail(db, rc, why);
}

std::string ColumnText(sqlite3_stmt* st, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(st, column))) : std::string();
}

// False when the row holds something this store never writes (someone edited the file, or a
// newer version did); such rows are skipped, never trusted.
bool ReadRow(sqlite3_stmt* st, Prefs::Entry& out) {
    // Types first: asking for a column's value converts it and changes its reported type.
    if (sqlite3_column_type(st, 0) != SQLITE_TEXT || sqlite3_column_type(st, 1) != SQLITE_TEXT) return false;
    const int valueType = sqlite3_column_type(st, 2);
    out.key = ColumnText(st, 0);
    const std::string kind = ColumnText(st, 1);
    if (kind == "string" && valueType == SQLITE_TEXT) {
        out.value = ColumnText(st, 2);
        return true;
    }
    if (valueType != SQLITE_INTEGER) return false;
    const long long n = sqlite3_column_int64(st, 2);
    if (kind == "int" && n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max()) {
        out.value = static_cast<int>(n);
        return true;
    }
    if (kind == "float" && n >= 0 && n <= std::numeric_limits<std::uint32_t>::max()) {
        out.value = std::bit_cast<float>(static_cast<std::uint32_t>(n));
        return true;
    }
    return false;
}

// Checks that the prefs table has the shape this store writes and reads every row of it.
int ReadStoreRows(sqlite3* db, std::vector<Prefs::Entry>& entries, SqliteStore::Opened& out, std::string& why) {
    Statement columns;
    int rc = sqlite3_prepare_v2(db, "SELECT name, pk FROM pragma_table_info('prefs') ORDER BY cid", -1, &columns.s,
                                nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, why);
    std::string shape;
    while ((rc = sqlite3_step(columns.s)) == SQLITE_ROW)
        shape += ColumnText(columns.s, 0) + ":" + std::to_string(sqlite3_column_int(columns.s, 1)) + " ";
    if (rc != SQLITE_DONE) return Fail(db, rc, why);
    if (shape != "key:1 kind:0 value:0 ") {
        why = "a preference store without the prefs table it needs";
        return SQLITE_NOTADB;
    }

    Statement rows;
    rc = sqlite3_prepare_v2(db, "SELECT key, kind, value FROM prefs ORDER BY key", -1, &rows.s, nullptr);
    if (rc != SQLITE_OK) return Fail(db, rc, why);
    while ((rc = sqlite3_step(rows.s)) == SQLITE_ROW) {
        Prefs::Entry entry;
        if (ReadRow(rows.s, entry)) {
            entries.push_back(std::move(entry));
        } else if (out.skippedRows++ == 0) {
            out.firstSkipped = sqlite3_column_type(rows.s, 0) == SQLITE_TEXT ? ColumnText(rows.s, 0) : "(not text)";
        }
    }
    return rc == SQLITE_DONE ? SQLITE_OK : Fail(db, rc, why);
}

// The first row of the integrity check on one line ("ok" for a sound file), or false.
bool IntegrityVerdict(sqlite3* db, std::string& verdict) {
    Statement check;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &check.s, nullptr) != SQLITE_OK ||
        sqlite3_step(check.s) != SQLITE_ROW)
        return false;
    verdict = ColumnText(check.s, 0);
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');  // the report spans lines; the log wants one
    return true;
}

// Brings a fresh connection to a known state and, for an existing store, reads every row.
// `blankIsNew`: the header showed a one-page database without marks, which may be taken as new.
int Setup(sqlite3* db, bool blankIsNew, SqliteStore::Opened& out, std::string& why) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // A rollback journal with synchronous=FULL: before a save touches the file, the pages it will
    // overwrite are copied to prefs.db-journal and that copy is synced; the save counts as done
    // once the journal is deleted. A process killed anywhere in between leaves a hot journal that
    // the next open plays back, so the file always opens at the last completed save, and FULL
    // keeps that true across a power cut. Unlike WAL, a completed save lives in the main file
    // alone, so the store stays one file between saves.
    int rc = Exec(db, "PRAGMA journal_mode = DELETE", why);
    if (rc == SQLITE_OK) rc = Exec(db, "PRAGMA synchronous = FULL", why);
    // Stops a crafted file from rewriting its own schema through us.
    if (rc == SQLITE_OK) sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);

    long long applicationId = 0, objects = 0, version = 0, pages = 0;
    if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA application_id", applicationId, why);
    if (rc == SQLITE_OK) rc = QueryInt(db, "SELECT count(*) FROM sqlite_schema", objects, why);
    if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA user_version", version, why);
    if (rc == SQLITE_OK) rc = QueryInt(db, "PRAGMA page_count", pages, why);
    if (rc != SQLITE_OK) return rc;

    // No pages at all: a file just created, or one whose creation a crash undid. A file with a
    // blank first page but more pages after it is a damaged store, never a new one.
    if (applicationId == 0 && objects == 0 && (pages == 0 || (blankIsNew && pages == 1)))
        return Exec(db, kCreateSchema, why);
    if (applicationId != SqliteStore::kApplicationId) {
        why = "a SQLite database, but not a preference store";
        return SQLITE_NOTADB;
    }
    if (version != SqliteStore::kSchemaVersion) {
        why = "a preference store of unknown version " + std::to_string(version);
        return SQLITE_NOTADB;
    }

    std::vector<Prefs::Entry> entries;
    rc = ReadStoreRows(db, entries, out, why);
    if (rc != SQLITE_OK) return rc;
    // Every row read, yet the file may still be damaged where a read does not look (the list
    // of free pages, say), and the next save would fail on it. Such a file is not kept, but
    // the values that did read come along.
    out.entries = std::move(entries);
    std::string verdict;
    if (!IntegrityVerdict(db, verdict)) return Fail(db, std::max(sqlite3_errcode(db), int{SQLITE_ERROR}), why);
    if (verdict != "ok") {
        why = "failed its integrity check: " + verdict;
        return SQLITE_CORRUPT;
    }
    return SQLITE_OK;
}

// "file:" + `file` with the characters a URI gives meaning to escaped.
std::string FileUri(const fs::path& file, std::string_view parameters) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        if (std::isalnum(c) || std::string_view("/-._~").find(static_cast<char>(c)) != std::string_view::npos) {
            uri += static_cast<char>(c);
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            uri += escaped;
        }
    }
    return uri + "?" + std::string(parameters);
}

// Why a SQLite file without our mark is not taken as a new store, asked of a connection that
// can neither write to the file nor play back its journal. A store that lost only its mark
// still has its rows, which come along as for any other damage.
std::string DescribeUnmarked(const fs::path& file, SqliteStore::Opened& out) {
    sqlite3* raw = nullptr;
    const std::string uri = FileUri(file, "immutable=1");
    int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, &sqlite3_close_v2);
    std::string why;
    long long objects = 0, version = 0;
    if (rc == SQLITE_OK) rc = QueryInt(raw, "SELECT count(*) FROM sqlite_schema", objects, why);
    if (rc == SQLITE_OK) rc = QueryInt(raw, "PRAGMA user_version", version, why);
    std::string verdict;
    if (rc == SQLITE_OK && !IntegrityVerdict(raw, verdict)) rc = std::max(sqlite3_errcode(raw), int{SQLITE_ERROR});
    if (rc != SQLITE_OK) {
        if (why.empty()) why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return "a damaged SQLite database without the mark of a preference store (" + why + ")";
    }
    std::vector<Prefs::Entry> entries;
    if (version == SqliteStore::kSchemaVersion && ReadStoreRows(raw, entries, out, why) == SQLITE_OK) {
        out.entries = std::move(entries);
        return "a preference store whose mark was damaged" +
               (verdict == "ok" ? std::string() : ", failing its integrity check: " + verdict);
    }
    out.skippedRows = 0;
    out.firstSkipped.clear();
    if (verdict != "ok")
        return "a SQLite database without the mark of a preference store that failed its integrity check: " + verdict;
    return objects > 0 ? "a SQLite database, but not a preference store"
                       : "a SQLite database with no tables but more than a blank page, not a new store";
}

SqliteStore::Failure Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_INTERRUPT: return SqliteStore::Failure::Unavailable;
        default: return SqliteStore::Failure::NotAStore;
    }
}

}  // namespace

SqliteStore::Opened SqliteStore::Open(const fs::path& file) {
    Opened out;
    const StoreHeader header = ReadStoreHeader(file, static_cast<std::uint32_t>(kApplicationId));
    if (header.kind == StoreHeader::Kind::Foreign || header.kind == StoreHeader::Kind::Unmarked) {
        out.failure = Failure::NotAStore;
        out.error = header.kind == StoreHeader::Kind::Foreign ? header.reason : DescribeUnmarked(file, out);
        return out;
    }
    const bool existed = header.kind != StoreHeader::Kind::Missing;

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<SqliteStore> store(new SqliteStore(raw));  // closes raw on every path
    std::string why;
    if (rc != SQLITE_OK) {
        why = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
    } else {
        rc = Setup(raw, header.kind == StoreHeader::Kind::Blank, out, why);
        if (rc == SQLITE_OK) rc = store->Prepare();
        if (rc != SQLITE_OK && why.empty()) why = sqlite3_errmsg(raw);
    }
    if (rc != SQLITE_OK) {
        // Failing to create a file says nothing about the file; failing to read one does.
        out.failure = existed ? Classify(rc) : Failure::Unavailable;
        out.error = why;
        if (out.failure != Failure::NotAStore) out.entries.clear();
        return out;
    }
    if (header.kind == StoreHeader::Kind::Empty) out.notice = "was empty (0 bytes); a new store starts in it";
    if (header.kind == StoreHeader::Kind::Blank) out.notice = "held a blank SQLite database; a new store starts in it";
    out.store = std::move(store);
    return out;
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    sqlite3_close_v2(db_);  // rolls back a transaction a failed save left open
}

int SqliteStore::Prepare() {
    int rc = sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)", -1,
                                SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &remove_,
                                nullptr);
    }
    return rc;
}

bool SqliteStore::ReadOnly() const { return sqlite3_db_readonly(db_, "main") == 1; }

namespace {

int BindText(sqlite3_stmt* st, int index, std::string_view text) {
    return sqlite3_bind_text64(st, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

int Run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindValue(sqlite3_stmt* st, const Prefs::Value& value) {
    if (const int* i = std::get_if<int>(&value)) {
        int rc = BindText(st, 2, "int");
        return rc == SQLITE_OK ? sqlite3_bind_int64(st, 3, *i) : rc;
    }
    if (const float* f = std::get_if<float>(&value)) {
        int rc = BindText(st, 2, "float");
        return rc == SQLITE_OK ? sqlite3_bind_int64(st, 3, std::bit_cast<std::uint32_t>(*f)) : rc;
    }
    int rc = BindText(st, 2, "string");
    return rc == SQLITE_OK ? BindText(st, 3, std::get<std::string>(value)) : rc;
}

}  // namespace

bool SqliteStore::Commit(const PendingChanges& changes, std::string& error) {
    int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK && changes.clearAll) rc = sqlite3_exec(db_, "DELETE FROM prefs", nullptr, nullptr, nullptr);
    for (const auto& key : changes.deleted) {
        if (rc != SQLITE_OK) break;
        rc = BindText(remove_, 1, key);
        rc = rc == SQLITE_OK ? Run(remove_) : rc;
    }
    for (const auto& entry : changes.changed) {
        if (rc != SQLITE_OK) break;
        rc = BindText(upsert_, 1, entry.key);
        if (rc == SQLITE_OK) rc = BindValue(upsert_, entry.value);
        rc = rc == SQLITE_OK ? Run(upsert_) : rc;
    }
    if (rc == SQLITE_OK) rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) return true;

    error = sqlite3_errmsg(db_);
    if (error.empty() || error == "not an error") error = sqlite3_errstr(rc);
    if (!sqlite3_get_autocommit(db_)) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_reset(upsert_);
    sqlite3_reset(remove_);
    return false;
}

}  // namespace engine
