#pragma once
// The persistent key-value preference store, backed by one SQLite file in the data directory.
//
/// Contract:
/// - Keys are case-sensitive. Each key holds one value of one type (int, float or string);
///   writing a key with another type replaces it.
/// - Reads of an absent key (or of a key holding another type) return the given default
///   (0, 0.0f, "").
/// - Writes and deletes are kept in memory until Save(), which commits all of them in one
///   transaction. A process killed at any moment, also inside Save(), leaves a file that opens
///   with every value of the last completed Save().
/// - A file that is not a readable store (garbage, truncated, a directory, no permission, a
///   store whose marks were damaged, another program's database) is moved aside (renamed, never
///   deleted) with a clear log line, and the store starts empty. A file without our mark is
///   moved as it was: nothing writes to it first. If even that is impossible the store runs in
///   memory only and says so in the log.
/// - Only a truly empty file (zero bytes, or one blank page) is taken as a new store, with a log
///   line.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class Prefs {
public:
    using Value = std::variant<int, float, std::string>;
    struct Entry {
        std::string key;
        Value value;
    };

    /// Opens or creates the store at `file`. Never throws; see the contract above.
    static std::unique_ptr<Prefs> Open(const std::filesystem::path& file);
    /// A store that never touches the disk (tests, or a data directory that cannot be used).
    static std::unique_ptr<Prefs> InMemory();

    virtual ~Prefs() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    /// Commits every pending change in one transaction. Returns false (and logs why) when the
    /// disk refused; the changes stay pending for the next Save().
    virtual bool Save() = 0;

    /// Every key with its current (possibly unsaved) value, sorted by key (for the state dump).
    virtual std::vector<Entry> All() const = 0;
    /// The file in use, or an empty path for an in-memory store.
    virtual std::filesystem::path File() const = 0;

    /// The store the running game uses (set by the app or a test fixture); never null once set.
    static Prefs& Current();
    static void SetCurrent(Prefs* prefs);
    static bool HasCurrent();
};

}  // namespace engine
