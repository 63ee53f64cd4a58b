#pragma once
// The in-memory half shared by every store: current values plus a record of what changed since
// the last save, so a disk store writes only those keys.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Prefs.h"

namespace engine {

/// What the next save must write, in the order it must be applied.
struct PendingChanges {
    bool clearAll = false;              // delete every row first (DeleteAll was called)
    std::vector<std::string> deleted;   // then these keys
    std::vector<Prefs::Entry> changed;  // then write these values
};

class CachedPrefs : public Prefs {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    std::vector<Entry> All() const override;

protected:
    bool HasPending() const;
    PendingChanges Pending() const;
    void MarkSaved();
    /// A value read from disk: known, but nothing to write back.
    void LoadSaved(std::string key, Value value);

private:
    void Set(std::string_view key, Value value);

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> changed_;
    std::set<std::string, std::less<>> deleted_;
    bool clearAll_ = false;
};

}  // namespace engine
