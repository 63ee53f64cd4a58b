/*
 * Plays one controller state at a time and moves between states as parameters and exit times
 * allow. Calls that look up a state or parameter go through Sync, which loads the controller when
 * its path has changed, and Enter is the one place that starts a state. Advance walks the
 * playhead, writes the pose, fires events and tries the transitions, in that order. Event code may
 * call back into this object in mid-step, so Enter raises the serial by which the running step
 * knows to stop.
 */
#include "engine/anim/Animator.h"

#include <cmath>
#include <limits>

#include "engine/anim/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
const Register<Animator> kRegister =
    Register<Animator>("Animator")
        .Field("controller", &Animator::controller, NameKind::Controller)
        .Field("speed", &Animator::speed)
        .Field("keepStateOnDisable", &Animator::keepStateOnDisable)
        .Field<std::string>("updateMode", &Animator::updateMode)
        .Op("Play", &Animator::OpPlay)
        .Op("SetTrigger", &Animator::OpSetTrigger)
        .Op("ResetTrigger", &Animator::OpResetTrigger)
        .Op("SetBoolTrue", &Animator::OpSetBoolTrue)
        .Op("SetBoolFalse", &Animator::OpSetBoolFalse)
        .Live("playing", [](const Animator& a) -> nlohmann::json {
            if (a.CurrentStateName().empty()) return nullptr;
            return {{"state", a.CurrentStateName()}, {"time", a.CurrentStateTime()}, {"speed", a.CurrentStateSpeed()}};
        });

// Normalized times compare with this tolerance, so that 30 frames of 1/60 s end a 0.5 s clip.
constexpr double kNormalizedEpsilon = 1e-6;
}  // namespace

// ---------------------------------------------------------------- controller

bool Animator::Sync() {
    // A failed load is remembered too, so a broken controller is not searched for again on each
    // frame; a changed path starts a new try. Without a library `triedLoad_` is left unset, and
    // the next call tries again.
    if (triedLoad_ && loadedPath_ == controller) return ctrl_ != nullptr;
    if (controller.empty()) {
        if (!reportedEmpty_) Log(Label(), ": no controller is set");
        reportedEmpty_ = true;
        return false;
    }
    ClipLibrary* library = Library();
    if (!library) return false;
    triedLoad_ = true;
    loadedPath_ = controller;
    // An event of the old controller's clip may be what switched it: its binding is still busy.
    for (auto& b : bindings_)
        if (b) retired_.push_back(std::move(b));
    bindings_.clear();
    values_.clear();
    stateSpeeds_.clear();
    current_ = -1;
    ctrl_ = library->FindController(controller);  // the library says why when it cannot
    if (!ctrl_) return false;
    for (const auto& p : ctrl_->parameters) values_.push_back(p.defaultValue);
    for (const auto& s : ctrl_->states) stateSpeeds_.push_back(s.speed);
    bindings_.resize(ctrl_->states.size());
    Enter(ctrl_->defaultState, 0);
    return true;
}

const AnimatorController* Animator::Controller() { return Sync() ? ctrl_ : nullptr; }

void Animator::SetController(std::string_view resourcePath) {
    controller = std::string(resourcePath);
    triedLoad_ = false;
    ctrl_ = nullptr;
    Sync();
}

ClipBinding* Animator::Binding(int state) {
    const Clip* clip = ctrl_->states[state].clip;
    if (!clip) return nullptr;
    auto& b = bindings_[state];
    if (!b) {
        b = std::make_unique<ClipBinding>();
        b->Bind(*clip, gameObject(), *this);
    }
    return b.get();
}

double Animator::Length(int state) const {
    const Clip* clip = ctrl_->states[state].clip;
    return clip ? clip->length : 0.0;
}

double Animator::Normalized(const Playhead& head, int state) const {
    const double length = Length(state);
    if (length > 0) return head.travelled / length;
    // An empty state is over as soon as it has run at all.
    return head.travelled > 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

void Animator::Enter(int state, double normalizedTime) {
    current_ = state;
    head_ = Playhead{};
    const double length = Length(state);
    const WrapMode wrap = ctrl_->states[state].wrap;
    if (length > 0 && normalizedTime > 0) {
        head_.travelled = normalizedTime * length;
        // With a 2 s clip entered at 1.25, `travelled` is 2.5 s. A loop puts the clip position at
        // 0.5 s, while ping-pong is on its way back with phase 1.25, at (2 - 1.25) * 2 = 1.5 s. A
        // clamped state stands at its end, 2 s.
        if (wrap == WrapMode::Loop) {
            head_.time = std::fmod(head_.travelled, length);
        } else if (wrap == WrapMode::PingPong) {
            const double phase = std::fmod(normalizedTime, 2.0);
            head_.turned = phase > 1.0;
            head_.time = (head_.turned ? 2.0 - phase : phase) * length;
        } else {
            head_.time = std::min(head_.travelled, length);
        }
    }
    dirty_ = true;
    // Bound on its first step, not here: a tree built by code may not have its children yet.
    if (bindings_[state]) bindings_[state]->ResetSteps();
    Changed();
}

// ---------------------------------------------------------------- state API

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!Sync()) return;
    if (layer != 0 && layer != -1) Log(Label(), ": there is one layer; layer ", layer, " is taken as 0");
    const int s = ctrl_->FindState(state);
    if (s < 0) {
        Log(Label(), ": controller '", ctrl_->resourcePath, "' has no state '", state, "'");
        return;
    }
    Enter(s, normalizedTime > 0 ? normalizedTime : 0.0);
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    return ctrl_ && current_ >= 0 ? ctrl_->states[current_].name : kNone;
}

double Animator::CurrentNormalizedTime() const { return ctrl_ && current_ >= 0 ? Normalized(head_, current_) : 0.0; }

float Animator::StateSpeed(std::string_view state) {
    if (!Sync()) return 0;
    const int s = ctrl_->FindState(state);
    return s >= 0 ? stateSpeeds_[s] : 0.0f;
}

void Animator::SetStateSpeed(std::string_view state, float stateSpeed) {
    if (!Sync()) return;
    const int s = ctrl_->FindState(state);
    if (s < 0) {
        Log(Label(), ": controller '", ctrl_->resourcePath, "' has no state '", state, "'");
        return;
    }
    stateSpeeds_[s] = stateSpeed;
}

// ---------------------------------------------------------------- parameters

int Animator::Param(std::string_view name, ParameterType type, const char* use) {
    if (!Sync()) return -1;
    const int i = ctrl_->FindParameter(name);
    if (i < 0) {
        Log(Label(), ": ", use, ": controller '", ctrl_->resourcePath, "' has no parameter '", name, "'");
        return -1;
    }
    const ParameterType actual = ctrl_->parameters[i].type;
    if (actual != type) {
        Log(Label(), ": ", use, ": '", name, "' is a ", ParameterTypeName(actual), ", not a ", ParameterTypeName(type));
        return -1;
    }
    return i;
}

void Animator::SetBool(std::string_view name, bool value) {
    // Parameters of all types share one float vector: flags and triggers are 0 or 1, and whole
    // numbers are exact up to 16,777,216.
    if (int i = Param(name, ParameterType::Bool, "SetBool"); i >= 0) values_[i] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) {
    const int i = Param(name, ParameterType::Bool, "GetBool");
    return i >= 0 && values_[i] != 0.0f;
}
void Animator::SetTrigger(std::string_view name) {
    if (int i = Param(name, ParameterType::Trigger, "SetTrigger"); i >= 0) values_[i] = 1.0f;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = Param(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) values_[i] = 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = Param(name, ParameterType::Int, "SetInteger"); i >= 0) values_[i] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) {
    const int i = Param(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = Param(name, ParameterType::Float, "SetFloat"); i >= 0) values_[i] = value;
}
float Animator::GetFloat(std::string_view name) {
    const int i = Param(name, ParameterType::Float, "GetFloat");
    return i >= 0 ? values_[i] : 0.0f;
}

// ---------------------------------------------------------------- stepping

bool Animator::Holds(const Transition& t, double before, double now) const {
    if (t.hasExitTime) {
        const ControllerState& s = ctrl_->states[current_];
        const bool loops = s.wrap != WrapMode::ClampForever && Length(current_) > 0;
        const double e = t.exitTime;
        bool reached;
        // Take exit time 0.75 and a step from 1.70 to 1.80: b is 0.95 and n is 1.05, so the floors
        // 0 and 1 differ and the point was crossed. From 1.80 to 1.90 both floors are 1. Exit time
        // 1.5 is met only in a step where b is still negative and n is not. If the conditions fail
        // in the crossing step, the transition has to wait until the point is crossed again.
        if (loops) {
            // The exit point below 1 comes round every loop; one at or past 1 is passed once.
            const double b = before + kNormalizedEpsilon - e, n = now + kNormalizedEpsilon - e;
            reached = e < 1.0 ? n >= 0 && std::floor(b) < std::floor(n) : b < 0 && n >= 0;
        } else {
            reached = now + kNormalizedEpsilon >= e;
        }
        if (!reached) return false;
    }
    for (const Condition& c : t.conditions) {
        const float v = values_[c.parameter];
        bool ok = false;
        switch (c.op) {
            case ConditionOp::IsTrue:
            case ConditionOp::TriggerSet: ok = v != 0.0f; break;
            case ConditionOp::IsFalse: ok = v == 0.0f; break;
            case ConditionOp::Equals: ok = v == c.value; break;
            case ConditionOp::NotEquals: ok = v != c.value; break;
            case ConditionOp::Greater: ok = v > c.value; break;
            case ConditionOp::Less: ok = v < c.value; break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions(double before, double now) {
    for (const Transition& t : ctrl_->transitions) {
        // 'Any' is barred from re-entering the state that plays, but a transition that names the
        // same state at both ends passes this test and restarts it.
        if (t.from == Transition::kAny ? t.to == current_ : t.from != current_) continue;
        if (!Holds(t, before, now)) continue;
        // Spends the triggers this transition tested; one tested only by other transitions stays
        // set for a later frame.
        for (const Condition& c : t.conditions)
            if (c.op == ConditionOp::TriggerSet) values_[c.parameter] = 0.0f;
        Enter(t.to, 0);
        return true;
    }
    return false;
}

void Animator::Advance(float dt) {
    // Bindings retired by an event of an earlier step are freed here, once that step has returned
    // and no longer uses them.
    retired_.clear();
    if (!ctrl_ && !Sync()) return;
    if (current_ < 0) return;
    // Read after Sync, because Sync may call Enter and raise the serial; an older value would make
    // this step look overtaken at once.
    const uint32_t serial = Serial();
    ClipBinding* binding = Binding(current_);
    if (dt == 0) {
        // Standing still (time scale 0 in scaled mode): only a pose that was never written.
        if (dirty_ && binding) binding->Apply(head_.time, *this, serial);
        dirty_ = false;
        // Leaves before the transitions, so a trigger set while time stands still is acted on when
        // time moves again. A speed of 0 differs: the pose stays, but transitions are still tried.
        return;
    }
    const ControllerState& state = ctrl_->states[current_];
    const double delta = static_cast<double>(dt) * speed * stateSpeeds_[current_];
    // A state just entered counts the exit point it starts on as passed by its first step.
    const double before = Normalized(head_, current_) - (head_.fresh ? 2 * kNormalizedEpsilon : 0.0);
    // The small shift in `before` matters in a looping state with exit time 0: it makes b in Holds
    // -1e-6, with floor -1, against floor 0 for n, so the first step counts as a crossing. Without
    // it b would be 1e-6, with floor 0, and the transition would wait a whole loop.
    if (delta != 0) {
        const Playhead start = head_;
        // Moves the playhead the whole step first, without events, so that the pose and the
        // current time already show the end of the step when events fire.
        Walk(head_, delta, Length(current_), state.wrap);
        dirty_ = false;
        if (binding) {
            if (!binding->Apply(head_.time, *this, serial)) return;
            if (!state.clip->events.empty()) {
                // Events come from a second walk, on a copy from the same start. An event that
                // enters a state resets `head_`, and the copy keeps this walk from overwriting it.
                Playhead replay = start;
                const WalkResult fired = Walk(replay, delta, Length(current_), state.wrap,
                                              [&](double from, double to, bool include) {
                                                  return binding->FireEvents(from, to, include, *this, serial);
                                              });
                // Transitions are skipped after an interruption, since `before` belongs to a state
                // that may no longer be current.
                if (fired.stopped) return;
            }
        }
    } else if (dirty_) {
        dirty_ = false;
        if (binding && !binding->Apply(head_.time, *this, serial)) return;
    }
    TryTransitions(before, Normalized(head_, current_));
}

// ---------------------------------------------------------------- lifecycle

void Animator::Awake() {
    ReadUpdateMode();
    if (!controller.empty()) Sync();
}

void Animator::OnEnable() {
    // The first enable finds `wasDisabled_` false and does not restart the state that Awake
    // entered. Enter leaves `values_` alone, so parameters and set triggers survive the restart.
    if (wasDisabled_ && !keepStateOnDisable && ctrl_) Enter(ctrl_->defaultState, 0);
    wasDisabled_ = false;
}

void Animator::OnDisable() { wasDisabled_ = true; }

// Clearing the path and `triedLoad_` makes the next Sync load from whatever system is running
// then. Changed stops a step in flight.
void Animator::ForgetSystem() {
    ctrl_ = nullptr;
    triedLoad_ = false;
    loadedPath_.clear();
    bindings_.clear();
    current_ = -1;
    Changed();
}

}  // namespace engine
