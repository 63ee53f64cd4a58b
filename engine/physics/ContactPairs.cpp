#include "engine/physics/ContactPairs.h"

#include <algorithm>

#include "engine/physics/Collider.h"

namespace engine {

namespace {
constexpr std::size_t kFirstBucketCount = 256;
}

uint64_t ContactPairs::Key(uint32_t bodySerialA, uint32_t bodySerialB) {
    if (bodySerialA > bodySerialB) std::swap(bodySerialA, bodySerialB);
    return (static_cast<uint64_t>(bodySerialA) << 32) | bodySerialB;
}

std::size_t ContactPairs::Bucket(uint64_t key) const {
    // Fibonacci hashing spreads the consecutive serials over the table.
    return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (buckets_.size() - 1);
}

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

void ContactPairs::Begin(Collider& a, Collider& b, uint64_t key) {
    if (Entry* e = Find(key)) {
        ++e->touching;
        e->dirty = true;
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
    e.dirty = true;
    entries_.push_back(e);
    Index(entries_.size() - 1);
}

void ContactPairs::End(uint64_t key) {
    Entry* e = Find(key);
    if (!e || e->touching == 0) return;
    --e->touching;
    e->dirty = true;
}

void ContactPairs::TakeChanges(std::vector<ContactEvent>& out) {
    for (Entry& e : entries_) {
        if (!e.dirty) continue;
        e.dirty = false;
        const bool touching = e.touching > 0;
        if (touching != e.reported) {
            out.push_back({touching, e.first, e.second, e.firstOrder, e.secondOrder, e.key});
            e.reported = touching;
        }
        if (!touching) needsCompact_ = true;
    }
    if (needsCompact_) Compact();
}

void ContactPairs::TakeExitsOf(const Collider& c, std::vector<ContactEvent>& out) {
    for (Entry& e : entries_) {
        if (!e.reported || (e.first.Get() != &c && e.second.Get() != &c)) continue;
        out.push_back({false, e.first, e.second, e.firstOrder, e.secondOrder, e.key});
        e.reported = false;
        needsCompact_ = true;
    }
}

void ContactPairs::Unreport(uint64_t key) {
    if (Entry* e = Find(key)) {
        e->reported = false;
        needsCompact_ = true;
    }
}

void ContactPairs::Compact() {
    needsCompact_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.touching == 0 && !e.reported && !e.dirty; });
    std::fill(buckets_.begin(), buckets_.end(), -1);
    for (std::size_t i = 0; i < entries_.size(); ++i) Index(i);
}

void ContactPairs::Clear() {
    entries_.clear();
    std::fill(buckets_.begin(), buckets_.end(), -1);
    needsCompact_ = false;
}

}  // namespace engine
