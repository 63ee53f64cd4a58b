#pragma once
// A state machine for the Animator, as loaded from content/animators/PATH.json: parameters (bool
// flags, triggers, ints, floats), states that each play a clip, and transitions between them.
//
/// Immutable once loaded; owned by the ClipLibrary, like the clips its states refer to.
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"

namespace engine {

enum class ParameterType : uint8_t { Bool, Trigger, Int, Float };

struct ControllerParameter {
    std::string name;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0;  // bools and triggers: 0 or 1
};

enum class ConditionOp : uint8_t {
    IsTrue,
    IsFalse,     // bool
    TriggerSet,  // trigger; consumed by the transition that fires
    Equals,
    NotEquals,
    Greater,
    Less,  // int and float
};

struct Condition {
    int parameter = 0;  // index into the controller's parameters
    ConditionOp op = ConditionOp::IsTrue;
    float value = 0;
};

struct ControllerState {
    std::string name;
    const Clip* clip = nullptr;  // null: an empty state that holds the pose
    float speed = 1;
    WrapMode wrap = WrapMode::ClampForever;  // Loop or PingPong, else the last pose is held
};

struct Transition {
    static constexpr int kAny = -1;
    int from = kAny;  // a state index, or kAny
    int to = 0;
    std::vector<Condition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1;  // in normalized time of the source state
};

struct AnimatorController {
    std::string resourcePath;
    std::vector<ControllerParameter> parameters;
    std::vector<ControllerState> states;
    std::vector<Transition> transitions;  // in file order: the first that may fire, fires
    int defaultState = 0;

    /// Index by name, or -1.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
};

const char* ParameterTypeName(ParameterType type);

/// Finds a clip by resource path for a state; null with `error` set when it cannot be loaded.
using ClipLookup = std::function<const Clip*(std::string_view resourcePath, std::string& error)>;

/// Fills `out` from `doc`; returns null on success, else "FILE: POINTER: REASON".
std::optional<std::string> ParseController(const nlohmann::json& doc, std::string_view resourcePath,
                                           std::string_view displayName, const ClipLookup& clips,
                                           AnimatorController& out);

}  // namespace engine
