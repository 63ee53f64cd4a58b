#pragma once
// The state-machine player: one current state of a controller (content/animators/PATH.json),
// whose clip it plays, and parameters (bool flags, triggers, ints, floats) that transitions test.
//
/// Content fields: `controller` (resource path), `speed` (multiplies every state's speed,
/// default 1), `keepStateOnDisable` (default false: an animator that is shown again starts over
/// in the default state; its parameters keep their values), `updateMode` ("scaled" or
/// "unscaled": a pause menu's animator runs unscaled, so it moves at time scale 0).
///
/// Each frame, after the current state has advanced (pose written, events fired), the
/// transitions are tried in file order, those from "Any" included, and the first that holds
/// fires; at most one a frame. A transition holds when all its conditions do and, if it has an
/// exit time, the state's normalized time (1 = one run of its clip) has reached it: in a
/// looping state an exit time below 1 comes round once per loop; otherwise it holds from the
/// moment it is reached. A trigger stays set until a transition that tests it fires (which
/// clears it) or ResetTrigger. A transition from "Any" never re-enters the state playing now.
/// A non-looping state holds its last pose when its clip ends.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/Playhead.h"

namespace engine {

class Animator final : public AnimationPlayer {
public:
    std::string controller;
    float speed = 1;
    bool keepStateOnDisable = false;

    /// Enters `state` at `normalizedTime` (0 = its start), whatever plays now. There is one
    /// layer: 0 (or -1, "any").
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);

    // Parameters. A name the controller lacks, or of another type, is logged and ignored.
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name);

    /// The current state's name ("" without a controller).
    const std::string& CurrentStateName() const;
    bool IsInState(std::string_view name) const { return CurrentStateName() == name; }
    /// Runs of the current state's clip since it was entered (1.5 = one and a half).
    double CurrentNormalizedTime() const;
    /// Where the current state's clip is, in its seconds (0 without a state).
    double CurrentStateTime() const { return current_ >= 0 ? head_.time : 0.0; }
    /// The current state's own speed (0 without a state); `speed` multiplies it.
    float CurrentStateSpeed() const {
        return current_ >= 0 && static_cast<std::size_t>(current_) < stateSpeeds_.size() ? stateSpeeds_[current_]
                                                                                         : 0.0f;
    }
    /// A state's speed (from the controller until changed here).
    float StateSpeed(std::string_view state);
    void SetStateSpeed(std::string_view state, float stateSpeed);

    /// The loaded controller, or null (missing, broken, or no system running).
    const AnimatorController* Controller();
    /// Switches to another controller: parameters take its defaults, its default state begins.
    void SetController(std::string_view resourcePath);

    // Operations for events and buttons: "Play", "SetTrigger", "ResetTrigger", "SetBoolTrue",
    // "SetBoolFalse", each taking a state or parameter name.
    void OpPlay(std::string state) { Play(state); }
    void OpSetTrigger(std::string name) { SetTrigger(name); }
    void OpResetTrigger(std::string name) { ResetTrigger(name); }
    void OpSetBoolTrue(std::string name) { SetBool(name, true); }
    void OpSetBoolFalse(std::string name) { SetBool(name, false); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Advance(float dt) override;
    void ForgetSystem() override;

private:
    bool Sync();
    void Enter(int state, double normalizedTime);
    ClipBinding* Binding(int state);
    double Length(int state) const;
    double Normalized(const Playhead& head, int state) const;
    bool Holds(const Transition& t, double before, double now) const;
    int Param(std::string_view name, ParameterType type, const char* use);
    bool TryTransitions(double before, double now);

    const AnimatorController* ctrl_ = nullptr;
    std::string loadedPath_;  // the `controller` value ctrl_ came from (or failed for)
    bool triedLoad_ = false;
    bool reportedEmpty_ = false;
    bool wasDisabled_ = false;
    std::vector<float> values_;                           // per parameter
    std::vector<float> stateSpeeds_;                      // per state
    std::vector<std::unique_ptr<ClipBinding>> bindings_;  // per state, made on first entry
    std::vector<std::unique_ptr<ClipBinding>> retired_;   // of a controller replaced this frame
    int current_ = -1;
    Playhead head_;
    bool dirty_ = false;
};

}  // namespace engine
