/*
 * Serves reads from an in-memory map and tracks which keys were written or deleted since the last
 * save. The three setters all go through Set, which together with DeleteKey keeps a key from being
 * in both the changed and the deleted set. A disk store fills the map with LoadSaved, writes what
 * Pending() returns, and calls MarkSaved once that write has succeeded.
 */
#include "engine/prefs/CachedPrefs.h"

#include <bit>
#include <cstdint>

namespace engine {

namespace {

// Null means the key is absent or holds another type, so the getters return the default in both
// cases.
template <typename T>
const T* FindAs(const std::map<std::string, Prefs::Value, std::less<>>& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by bits: 0.0 and -0.0 are different values to store, and a NaN equals itself.
bool SameValue(const Prefs::Value& a, const Prefs::Value& b) {
    // Must come first: std::get<float> below throws if b holds another type.
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    return a == b;
}

}  // namespace

int CachedPrefs::GetInt(std::string_view key, int defaultValue) const {
    const int* v = FindAs<int>(values_, key);
    return v ? *v : defaultValue;
}

float CachedPrefs::GetFloat(std::string_view key, float defaultValue) const {
    const float* v = FindAs<float>(values_, key);
    return v ? *v : defaultValue;
}

std::string CachedPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
    const std::string* v = FindAs<std::string>(values_, key);
    return v ? *v : std::string(defaultValue);
}

void CachedPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void CachedPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void CachedPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool CachedPrefs::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void CachedPrefs::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    if (auto c = changed_.find(key); c != changed_.end()) changed_.erase(c);
    // After a DeleteAll the row is gone from disk anyway.
    if (!clearAll_) deleted_.emplace(key);
}

void CachedPrefs::DeleteAll() {
    values_.clear();
    changed_.clear();
    deleted_.clear();
    clearAll_ = true;
}

std::vector<Prefs::Entry> CachedPrefs::All() const {
    std::vector<Entry> out;
    out.reserve(values_.size());
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

bool CachedPrefs::HasPending() const { return clearAll_ || !changed_.empty() || !deleted_.empty(); }

PendingChanges CachedPrefs::Pending() const {
    PendingChanges p;
    p.clearAll = clearAll_;
    p.deleted.assign(deleted_.begin(), deleted_.end());
    p.changed.reserve(changed_.size());
    // The lookup cannot miss: Set adds a key to both containers, and DeleteKey and DeleteAll
    // remove it from both.
    for (const auto& key : changed_) p.changed.push_back({key, values_.find(key)->second});
    return p;
}

void CachedPrefs::MarkSaved() {
    changed_.clear();
    deleted_.clear();
    clearAll_ = false;
}

// Bypasses Set so that the key is not marked as changed.
void CachedPrefs::LoadSaved(std::string key, Value value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

// With int 5 stored, SetInt(5) returns early, while SetFloat(5.0f) differs in type and becomes
// pending. Setting a key again after DeleteKey takes the insert branch, so even its old value is
// written again.
void CachedPrefs::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else if (SameValue(it->second, value)) {
        return;  // already on disk or already pending
    } else {
        it->second = std::move(value);
    }
    changed_.emplace(it->first);
    // The pending write replaces the row, so the delete is no longer needed.
    if (auto d = deleted_.find(key); d != deleted_.end()) deleted_.erase(d);
}

}  // namespace engine
