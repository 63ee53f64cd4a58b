#pragma once
// Shared by the preference store tests: a scratch directory and direct SQLite access to a store
// file, for looking behind the store's back.
#include <filesystem>
#include <string>

namespace prefstest {

/// A fresh directory under the system temp dir, removed with everything in it on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

/// Runs `sql` on the file with a connection of its own; returns SQLite's error text or "".
std::string ExecSql(const std::filesystem::path& file, const std::string& sql);
/// The first row of PRAGMA integrity_check, "ok" for a sound file.
std::string IntegrityOf(const std::filesystem::path& file);

std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

}  // namespace prefstest
