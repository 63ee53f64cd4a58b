#include "engine/time/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/time/Time.h"

namespace engine {

void Routine::promise_type::unhandled_exception() {
    // Game logic does not throw; if something below it does, end this routine, not the game.
    try {
        throw;
    } catch (const std::exception& e) {
        Log("Routine: stopped by an exception: ", e.what());
    } catch (...) {
        Log("Routine: stopped by an unknown exception");
    }
    done = true;
}

void detail::WaitAwaiter::await_suspend(Routine::Handle h) {
    auto& p = h.promise();
    const Clock& c = Engine::Current().clock;
    p.waitKind = kind;
    p.waitFrame = c.frame;
    p.until = std::move(until);
    if (kind == WaitKind::Scaled) p.wakeAt = c.time + seconds;
    if (kind == WaitKind::Realtime) p.wakeAt = c.realtime + seconds;
}

void Scheduler::Invoke(Component& owner, std::string_view op, double delay, double interval, const Clock& clock) {
    invokes_.push_back(
        InvokeEntry{Ref<Component>(&owner), std::string(op), clock.time + std::max(0.0, delay), interval});
}

void Scheduler::CancelInvoke(const Component& owner, std::string_view op) {
    for (auto& e : invokes_)
        if (e.owner.Get() == &owner && (op.empty() || e.op == op)) e.cancelled = true;
    Compact();
}

bool Scheduler::IsInvoking(const Component& owner, std::string_view op) const {
    for (const auto& e : invokes_)
        if (!e.cancelled && e.owner.Get() == &owner && (op.empty() || e.op == op)) return true;
    return false;
}

void Scheduler::RunDueInvokes(const Clock& clock) {
    invokePass_ = true;
    const std::size_t count = invokes_.size();  // calls added by calls wait for the next frame
    for (std::size_t i = 0; i < count; ++i) {
        if (invokes_[i].cancelled) continue;
        Component* owner = invokes_[i].owner.Get();
        if (!owner || owner->Destroying()) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (clock.time + kTimeEpsilon < invokes_[i].due) continue;
        if (invokes_[i].interval > 0)
            invokes_[i].due += invokes_[i].interval;
        else
            invokes_[i].cancelled = true;
        std::string op = invokes_[i].op;  // the call may add entries and move the vector
        if (!owner->Call(op)) Log("Invoke: ", owner->TypeName(), " has no operation named ", op);
    }
    invokePass_ = false;
    Compact();
}

void Scheduler::Start(Component& owner, Routine routine, std::string_view name) {
    if (!routine.Valid()) return;
    Routine::Handle h = routine.Release();
    routines_.push_back(RoutineEntry{Ref<Component>(&owner), std::string(name), h});
    // The first segment runs now, as part of the caller's step.
    ++routinePass_;
    h.resume();
    --routinePass_;
    // A routine that starts routines grows the vector; find this entry by handle, not pointer.
    for (auto& e : routines_)
        if (e.handle == h && h.promise().done) e.stopped = true;
    Compact();
}

void Scheduler::Stop(const Component& owner, std::string_view name) {
    for (auto& e : routines_)
        if (!e.stopped && e.owner.Get() == &owner && (name.empty() || e.name == name)) e.stopped = true;
    Compact();
}

bool Scheduler::IsRunning(const Component& owner, std::string_view name) const {
    for (const auto& e : routines_)
        if (!e.stopped && e.owner.Get() == &owner && (name.empty() || e.name == name)) return true;
    return false;
}

bool Scheduler::Due(const Routine::promise_type& p, const Clock& clock) const {
    if (clock.frame <= p.waitFrame) return false;
    switch (p.waitKind) {
        case WaitKind::None: return true;
        case WaitKind::Scaled: return clock.time + kTimeEpsilon >= p.wakeAt;
        case WaitKind::Realtime: return clock.realtime + kTimeEpsilon >= p.wakeAt;
        case WaitKind::Until: return !p.until || p.until();
    }
    return true;
}

void Scheduler::RunDueRoutines(const Clock& clock) {
    ++routinePass_;
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (routines_[i].stopped) continue;
        Component* owner = routines_[i].owner.Get();
        if (!owner || owner->Destroying() || !owner->gameObject().ActiveInHierarchy()) {
            routines_[i].stopped = true;
            continue;
        }
        Routine::Handle h = routines_[i].handle;
        auto* leaf = h.promise().leaf;
        if (!Due(*leaf, clock)) continue;
        leaf->waitKind = WaitKind::None;
        leaf->until = nullptr;
        Routine::Handle::from_promise(*leaf).resume();
        // routines_ may have grown during the resume; index i is still this entry.
        if (h.promise().done) routines_[i].stopped = true;
    }
    --routinePass_;
    Compact();
}

void Scheduler::Compact() {
    // The passes walk their vectors by index: a call or routine that stops, cancels or destroys
    // something mid-pass only marks it, and the pass compacts when it is done.
    if (!invokePass_) std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
    if (routinePass_ > 0) return;
    // Destroying a frame runs destructors that may stop other routines; collect first. The list's
    // memory is kept for the next frame.
    static thread_local std::vector<Routine::Handle> spare;
    std::vector<Routine::Handle> dead = std::move(spare);
    dead.clear();
    std::erase_if(routines_, [&](const RoutineEntry& e) {
        if (!e.stopped) return false;
        dead.push_back(e.handle);
        return true;
    });
    ++routinePass_;
    for (auto h : dead) h.destroy();
    --routinePass_;
    dead.clear();
    if (dead.capacity() > spare.capacity()) spare = std::move(dead);
}

void Scheduler::Clear() {
    for (auto& e : routines_) e.stopped = true;
    for (auto& e : invokes_) e.cancelled = true;
    Compact();
}

}  // namespace engine
