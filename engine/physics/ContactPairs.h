#pragma once
// The touching pairs of colliders, as Box2D reports them during a step, turned into the enter and
// exit events the game sees. Internal to the physics module.
//
// Box2D reports one begin/end per fixture contact; a chain or a split polygon has several per
// pair, so each pair counts its live contacts and only its first begin and last end matter. A
// pair remembers what the game was told, so a shape rebuilt in place (its contacts ended and begun
// again within one step) produces no events. Pairs are keyed by body serials: a collider that is
// disabled and enabled again is a new partner, so its old contacts exit and new ones enter.
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Collider;

struct ContactEvent {
    bool enter = false;
    Ref<Collider> first;  // the earlier-made collider of the pair
    Ref<Collider> second;
    uint64_t firstOrder = 0;
    uint64_t secondOrder = 0;
    uint64_t key = 0;
};

class ContactPairs {
public:
    static uint64_t Key(uint32_t bodySerialA, uint32_t bodySerialB);

    void Begin(Collider& a, Collider& b, uint64_t key);
    void End(uint64_t key);
    /// Appends the pairs whose touching state changed since the game was last told, and records
    /// that the game knows now.
    void TakeChanges(std::vector<ContactEvent>& out);
    /// Appends exits for every pair of `c` the game was told about, and forgets them.
    void TakeExitsOf(const Collider& c, std::vector<ContactEvent>& out);
    /// An enter that could not be delivered (a partner left first): the game never knew.
    void Unreport(uint64_t key);
    void Clear();
    /// The pairs that touch or that the game was told touch.
    std::size_t Size() const;

private:
    struct Entry {
        uint64_t key = 0;
        Ref<Collider> first;
        Ref<Collider> second;
        uint64_t firstOrder = 0;
        uint64_t secondOrder = 0;
        int touching = 0;       // live Box2D contacts of the pair
        bool reported = false;  // the game was told it entered and not yet that it left
        bool dirty = false;
    };

    Entry* Find(uint64_t key);
    void MarkDirty(std::size_t entry);
    std::size_t Bucket(uint64_t key) const;
    void Index(std::size_t entry);
    void Grow();
    /// Drops pairs that neither touch nor are known to the game, and re-indexes the rest.
    void Compact();

    std::vector<Entry> entries_;
    std::vector<int32_t> buckets_;  // open addressing over entries_; -1 is empty
    std::vector<uint32_t> dirty_;   // entries whose count changed since TakeChanges
    std::size_t idle_ = 0;          // entries that went idle since the last compaction (an estimate)
};

}  // namespace engine
