#pragma once
// Delayed calls by name and timed routines, both owned by components and run in the engine's
// routine phase. Entries hold their owner through a Ref, so a destroyed owner simply ends them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;
struct Clock;

class Scheduler {
public:
    // ---- delayed calls (scaled time)
    void Invoke(Component& owner, std::string_view op, double delay, double interval, const Clock& clock);
    void CancelInvoke(const Component& owner, std::string_view op);  // empty op: all
    bool IsInvoking(const Component& owner, std::string_view op) const;
    /// Calls whose time has come; a repeating call runs at most once per frame.
    void RunDueInvokes(const Clock& clock);

    // ---- routines
    void Start(Component& owner, Routine routine, std::string_view name);
    void Stop(const Component& owner, std::string_view name);  // empty name: all of owner's
    bool IsRunning(const Component& owner, std::string_view name) const;
    void RunDueRoutines(const Clock& clock);
    std::size_t RoutineCount() const { return routines_.size(); }
    std::size_t InvokeCount() const { return invokes_.size(); }
    /// Ends everything (engine shutdown).
    void Clear();

private:
    struct InvokeEntry {
        Ref<Component> owner;
        std::string op;
        double due;
        double interval;  // <= 0: once
        bool cancelled = false;
    };
    struct RoutineEntry {
        Ref<Component> owner;
        std::string name;
        Routine::Handle handle;
        bool stopped = false;
    };
    bool Due(const Routine::promise_type& p, const Clock& clock) const;
    void Compact();

    std::vector<InvokeEntry> invokes_;
    std::vector<RoutineEntry> routines_;
    // While a routine runs (or frames are being destroyed) removals only mark entries: a routine
    // must never be destroyed from inside its own body.
    int routinePass_ = 0;
    bool invokePass_ = false;
};

}  // namespace engine
