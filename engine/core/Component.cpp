/*
 * Connects a component to the engine that runs it. Enabling goes to the current Engine, delayed
 * calls and routines go to its scheduler, and operations called by name are found through the
 * component's registered type. It also holds two tables shared by all components: a number for
 * each C++ type, and, under that number, which visibility callbacks the class was found to lack.
 */
#include "engine/core/Component.h"

#include <typeindex>
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

uint32_t detail::CastIndexOf(const std::type_info& type) {
    // Looked up once per component; the same type always gets the same number.
    static std::unordered_map<std::type_index, uint32_t> indices;
    // The size is read before the insertion, so the first type gets 1 and the second 2; 0 stays
    // free to mean "not yet known".
    auto [it, added] = indices.try_emplace(std::type_index(type), static_cast<uint32_t>(indices.size() + 1));
    return it->second;
}

namespace {
// By cast index: the visibility callbacks (kNoVisible, kNoInvisible) its class has none of.
std::vector<uint8_t>& Unheard() {
    static std::vector<uint8_t> flags;
    return flags;
}
}  // namespace

// The two callbacks are separate bits: after the first note a class holds 1 or 2, after both it
// holds 3 and is counted.
void Component::NoteUnheard(uint8_t callback) {
    auto& flags = Unheard();
    if (castIndex_ >= flags.size()) flags.resize(castIndex_ + 1, 0);
    const uint8_t before = flags[castIndex_];
    flags[castIndex_] |= callback;
    // Comparing with `before` counts a class once, however many of its instances report.
    if (before != flags[castIndex_] && flags[castIndex_] == (kNoVisible | kNoInvisible)) ++unheardClasses_;
}

// A class with no entry yet may hear: it is ruled out only after both base versions have run.
bool Component::MayHearVisibility() const {
    const auto& flags = Unheard();
    return castIndex_ >= flags.size() || flags[castIndex_] != (kNoVisible | kNoInvisible);
}

const std::string& Component::TypeName() const {
    static const std::string kUnregistered = "(unregistered)";
    return type_ ? type_->name : kUnregistered;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Off a live object only the flag is stored, and the engine is not told.
    if (!owner_ || !owner_->Live()) return;
    if (enabled)
        Engine::Current().EnableComponent(*this);
    else
        Engine::Current().DisableComponent(*this);
}

bool Component::IsActiveAndEnabled() const { return enabled_ && !destroying_ && owner_ && owner_->ActiveInHierarchy(); }

void Component::Invoke(std::string_view operation, double delay) {
    Engine& e = Engine::Current();
    e.scheduler.Invoke(*this, operation, delay, 0, e.clock);
}

void Component::InvokeRepeating(std::string_view operation, double delay, double interval) {
    Engine& e = Engine::Current();
    // An interval of zero or less becomes 0, the value the single-shot Invoke passes.
    e.scheduler.Invoke(*this, operation, delay, interval > 0 ? interval : 0, e.clock);
}

void Component::CancelInvoke() { Engine::Current().scheduler.CancelInvoke(*this, {}); }
// An empty name does nothing here, because the scheduler gets an empty name from the overload that
// cancels everything.
void Component::CancelInvoke(std::string_view operation) {
    if (!operation.empty()) Engine::Current().scheduler.CancelInvoke(*this, operation);
}
bool Component::IsInvoking() const { return Engine::Current().scheduler.IsInvoking(*this, {}); }
bool Component::IsInvoking(std::string_view operation) const {
    return !operation.empty() && Engine::Current().scheduler.IsInvoking(*this, operation);
}

void Component::StartRoutine(Routine routine, std::string_view name) {
    // Like any routine owner, an inactive object cannot run one.
    if (destroying_ || !owner_ || !owner_->ActiveInHierarchy()) {
        Log("Routine: cannot start ", name.empty() ? "a routine" : name, " on inactive object ",
            owner_ ? owner_->Name() : "?");
        return;
    }
    Engine::Current().scheduler.Start(*this, std::move(routine), name);
}

void Component::StartRoutine(std::string_view name, const Value& arg) {
    const OperationInfo* op = type_ ? type_->FindOperation(name) : nullptr;
    if (!op || !op->routine) {
        Log("Routine: ", TypeName(), " has no routine named ", name);
        return;
    }
    op->call(*this, arg);
}

void Component::StopRoutine(std::string_view name) {
    if (!name.empty()) Engine::Current().scheduler.Stop(*this, name);
}
void Component::StopAllRoutines() { Engine::Current().scheduler.Stop(*this, {}); }
bool Component::IsRoutineRunning(std::string_view name) const {
    return Engine::Current().scheduler.IsRunning(*this, name);
}

// False means only that no such operation exists. A wrong argument kind is logged and still
// returns true, though the operation did not run.
bool Component::Call(std::string_view operation, const Value& arg) {
    const OperationInfo* op = type_ ? type_->FindOperation(operation) : nullptr;
    if (!op) return false;
    if (!arg.ConvertsTo(op->arg)) {
        Log("Call: ", TypeName(), ".", operation, " takes ", ArgKindName(op->arg), ", not ", ArgKindName(arg.Kind()));
        return true;
    }
    op->call(*this, arg);
    return true;
}

}  // namespace engine
