#pragma once
// Generation-checked handles. Every GameObject and Component owns a slot in one table; the slot's
// generation changes when the owner is freed, so a Ref to a destroyed object reads as empty
// instead of dangling. Routines, delayed calls, messages and content references hold Refs.
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

class HandleTable {
public:
    struct Slot {
        void* owner = nullptr;
        uint32_t generation = 1;
    };
    static HandleTable& Get();

    uint32_t Acquire(void* owner);
    void Release(uint32_t index);
    uint32_t Generation(uint32_t index) const { return slots_[index].generation; }
    bool Alive(uint32_t index, uint32_t generation) const {
        return index < slots_.size() && slots_[index].generation == generation && slots_[index].owner;
    }

private:
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
};

/// Base of everything a Ref can point to.
class Handled {
public:
    Handled() : slot_(HandleTable::Get().Acquire(this)), generation_(HandleTable::Get().Generation(slot_)) {}
    Handled(const Handled&) = delete;
    Handled& operator=(const Handled&) = delete;
    virtual ~Handled() { HandleTable::Get().Release(slot_); }
    uint32_t HandleSlot() const { return slot_; }
    uint32_t HandleGeneration() const { return generation_; }

private:
    uint32_t slot_;
    uint32_t generation_;
};

template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Reset(p); }
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& o) {
        Reset(o.Get());
    }

    void Reset(T* p = nullptr) {
        ptr_ = p;
        if (p) {
            slot_ = p->HandleSlot();
            generation_ = p->HandleGeneration();
        }
    }
    /// The object, or nullptr once it has been destroyed.
    T* Get() const { return ptr_ && HandleTable::Get().Alive(slot_, generation_) ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    T* ptr_ = nullptr;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
