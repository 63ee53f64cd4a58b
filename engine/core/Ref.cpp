/*
 * Hands out slots of the one process-wide handle table, reusing the most recently freed before
 * growing.
 */
#include "engine/core/Ref.h"

namespace engine {

HandleTable& HandleTable::Get() {
    static HandleTable table;
    return table;
}

uint32_t HandleTable::Acquire(void* owner) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].owner = owner;
    return index;
}

void HandleTable::Release(uint32_t index) {
    slots_[index].owner = nullptr;
    // Makes handles to the old owner fail Alive even after the slot is reused.
    ++slots_[index].generation;
    free_.push_back(index);
}

}  // namespace engine
