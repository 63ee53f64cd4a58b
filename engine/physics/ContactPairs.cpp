/*
 * Counts live contacts per collider pair and turns the net change into enter and exit events.
 * Begin and End only adjust a pair's count and queue it as dirty; TakeChanges then compares each
 * queued pair with what was last reported and emits the difference. TakeExitsOf and Unreport alter
 * that reported state outside the normal drain. Entries sit in a dense vector found through a hash
 * table of indices, so whatever moves entries must rebuild the table.
 */
#include "engine/physics/ContactPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

namespace {
// A power of two, and Grow only doubles it, because Bucket and the probe loops wrap with size - 1
// as a mask.
constexpr std::size_t kFirstBucketCount = 256;
}

// The smaller serial goes in the high half, so argument order doesn't matter: serials 7 and 3 give
// 3 << 32 | 7 either way.
uint64_t ContactPairs::Key(uint32_t bodySerialA, uint32_t bodySerialB) {
    if (bodySerialA > bodySerialB) std::swap(bodySerialA, bodySerialB);
    return (static_cast<uint64_t>(bodySerialA) << 32) | bodySerialB;
}

std::size_t ContactPairs::Bucket(uint64_t key) const {
    // Fibonacci hashing spreads the consecutive serials over the table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (buckets_.size() - 1);
}

// Probing ends at the first empty bucket, which the half-full limit in Begin guarantees exists.
// The pointer lasts only until entries_ grows or is compacted.
ContactPairs::Entry* ContactPairs::Find(uint64_t key) {
    if (buckets_.empty()) return nullptr;
    const std::size_t mask = buckets_.size() - 1;
    for (std::size_t b = Bucket(key);; b = (b + 1) & mask) {
        const int32_t index = buckets_[b];
        if (index < 0) return nullptr;
        if (entries_[index].key == key) return &entries_[index];
    }
}

void ContactPairs::Index(std::size_t entry) {
    const std::size_t mask = buckets_.size() - 1;
    std::size_t b = Bucket(entries_[entry].key);
    while (buckets_[b] >= 0) b = (b + 1) & mask;
    buckets_[b] = static_cast<int32_t>(entry);
}

void ContactPairs::Grow() {
    buckets_.assign(buckets_.empty() ? kFirstBucketCount : buckets_.size() * 2, -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) Index(i);
}

void ContactPairs::MarkDirty(std::size_t entry) {
    if (entries_[entry].dirty) return;
    entries_[entry].dirty = true;
    dirty_.push_back(static_cast<uint32_t>(entry));
}

// The first pair finds no table and makes 256 buckets; a 129th entry (129 * 2 > 256) doubles it to
// 512 before being added.
void ContactPairs::Begin(Collider& a, Collider& b, uint64_t key) {
    if (Entry* e = Find(key)) {
        ++e->touching;
        MarkDirty(static_cast<std::size_t>(e - entries_.data()));
        return;
    }
    // Keep the table at most half full so probe runs stay short.
    if ((entries_.size() + 1) * 2 > buckets_.size()) Grow();
    Collider* first = &a;
    Collider* second = &b;
    if (second->CreationOrder() < first->CreationOrder()) std::swap(first, second);
    Entry e;
    e.key = key;
    e.first.Reset(first);
    e.second.Reset(second);
    e.firstOrder = first->CreationOrder();
    e.secondOrder = second->CreationOrder();
    e.touching = 1;
    entries_.push_back(e);
    Index(entries_.size() - 1);
    MarkDirty(entries_.size() - 1);
}

void ContactPairs::End(uint64_t key) {
    Entry* e = Find(key);
    // An end without a counted begin is ignored, so the count never goes below zero.
    if (!e || e->touching == 0) return;
    --e->touching;
    MarkDirty(static_cast<std::size_t>(e - entries_.data()));
}

void ContactPairs::TakeChanges(std::vector<ContactEvent>& out) {
    // Only the pairs Box2D spoke of: resting contacts cost nothing here.
    for (const uint32_t index : dirty_) {
        Entry& e = entries_[index];
        e.dirty = false;
        const bool touching = e.touching > 0;
        if (touching != e.reported) {
            out.push_back({touching, e.first, e.second, e.firstOrder, e.secondOrder, e.key});
            e.reported = touching;
        }
        if (!touching && !e.reported) ++idle_;
    }
    // Cleared before Compact, which shifts entries and would leave these indices pointing at
    // others.
    dirty_.clear();
    // Idle pairs may stay in the table (a pair that touches again finds its entry); dropping
    // them only once they are as many as the rest keeps compaction at a constant cost per pair.
    if (idle_ > 64 && idle_ * 2 > entries_.size()) Compact();
}

void ContactPairs::TakeExitsOf(const Collider& c, std::vector<ContactEvent>& out) {
    for (Entry& e : entries_) {
        if (!e.reported || (e.first.Get() != &c && e.second.Get() != &c)) continue;
        out.push_back({false, e.first, e.second, e.firstOrder, e.secondOrder, e.key});
        // With this cleared, a pair still queued as dirty with no live contacts matches its
        // reported state, so TakeChanges does not send the exit again.
        e.reported = false;
        if (e.touching == 0) ++idle_;
    }
}

void ContactPairs::Unreport(uint64_t key) {
    if (Entry* e = Find(key)) {
        e->reported = false;
        if (e->touching == 0) ++idle_;
    }
}

void ContactPairs::Compact() {
    idle_ = 0;
    std::erase_if(entries_, [](const Entry& e) { return e.touching == 0 && !e.reported && !e.dirty; });
    std::fill(buckets_.begin(), buckets_.end(), -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) Index(i);
}

std::size_t ContactPairs::Size() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.touching > 0 || e.reported; }));
}

void ContactPairs::Clear() {
    entries_.clear();
    dirty_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    idle_ = 0;
}

}  // namespace engine
