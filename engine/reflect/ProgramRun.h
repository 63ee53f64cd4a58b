#pragma once
// Class-wide (static) fields live for the whole program run and carry state across scene loads.
// Each records its program-start value here, so that a test or a new game run starts from a
// fresh program state with one call to Reset().
#include <functional>
#include <vector>

namespace engine {

class ProgramRun {
public:
    /// Records *variable's current value as its program-start value.
    template <typename T>
    static void Track(T* variable) {
        T initial = *variable;
        Resets().push_back([variable, initial] { *variable = initial; });
    }
    /// Registers any other reset (caches, accessors).
    static void OnReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }
    /// Restores every tracked field to its program-start value.
    static void Reset() {
        for (auto& r : Resets()) r();
    }

private:
    static std::vector<std::function<void()>>& Resets() {
        static std::vector<std::function<void()>> resets;
        return resets;
    }
};

}  // namespace engine
