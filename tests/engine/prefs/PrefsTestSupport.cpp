/*
 * Gives the store tests a scratch directory and a way to make or inspect store files without going
 * through the store. SQL runs on a connection opened and closed within each call, so no lock
 * outlives it. SQL errors come back as text, while the byte helpers report no failure.
 */
#include "tests/engine/prefs/PrefsTestSupport.h"

#include <sqlite3.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace prefstest {

namespace fs = std::filesystem;

TempDir::TempDir() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, which then holds the
    // real path.
    std::string pattern = (fs::temp_directory_path() / "mokiri-prefs-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempDir::~TempDir() {
    std::error_code ec;
    // Tests take permissions away; give them back so everything can be removed.
    for (auto it = fs::recursive_directory_iterator(path_, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
        // Runs before the iterator steps into a directory, so one that was locked can be entered.
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    }
    fs::remove_all(path_, ec);
}

std::string ExecSql(const fs::path& file, const std::string& sql) {
    sqlite3* db = nullptr;
    std::string error;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        error = db ? sqlite3_errmsg(db) : "cannot open";
    } else {
        char* message = nullptr;
        if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            error = message ? message : "error";
        }
        sqlite3_free(message);
    }
    // A failed open can still leave a handle that must be closed; closing null does nothing.
    sqlite3_close(db);
    return error;
}

std::string IntegrityOf(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string verdict = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            // Copied into the string now, because finalizing the statement frees SQLite's text.
            verdict = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        } else {
            verdict = sqlite3_errmsg(db);
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return verdict;
}

std::string ReadBytes(const fs::path& file) {
    // A file that cannot be opened gives an empty string, the same as an empty file.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace prefstest
