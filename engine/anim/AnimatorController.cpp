/*
 * Turns a controller's JSON document into an AnimatorController whose transitions and conditions
 * refer to states and parameters by index. The sections are read in the order parameters, states,
 * default, transitions, whatever their order in the document, because transitions look up names in
 * the lists already filled. The parse functions return false once the reader has recorded what is
 * wrong and where, and the first error ends the whole parse. Names are resolved here, so the
 * player can use the indexes without testing them.
 */
#include "engine/anim/AnimatorController.h"

#include <array>

#include "engine/anim/AnimJson.h"

namespace engine {

namespace {

using anim::Json;
using anim::JsonReader;
using anim::PointerChild;

constexpr std::string_view kAnyState = "Any";

struct NamedOp {
    const char* key;
    ConditionOp op;
};
// ParseCondition goes through this table twice: to count the comparisons given and to read a
// number's single one. The keys must also be in its list of allowed ones.
constexpr std::array kNumberOps{NamedOp{"equals", ConditionOp::Equals}, NamedOp{"notEquals", ConditionOp::NotEquals},
                                NamedOp{"greater", ConditionOp::Greater}, NamedOp{"less", ConditionOp::Less}};

// Adds the parameter only after its checks pass, so its index is its place in the document.
// Defaults of all types end up as a float, since that is how Animator stores values.
bool ParseParameter(const Json& j, const std::string& p, JsonReader& r, AnimatorController& c) {
    ControllerParameter param;
    if (!r.Object(j, p, {"name", "type", "default"})) return false;
    if (!r.RequiredString(j, p, "name", param.name)) return false;
    if (c.FindParameter(param.name) >= 0)
        return r.Fail(PointerChild(p, "name"), "parameter '" + param.name + "' is declared twice");
    std::string type;
    if (!r.RequiredString(j, p, "type", type)) return false;
    bool known = false;
    for (ParameterType t : {ParameterType::Bool, ParameterType::Trigger, ParameterType::Int, ParameterType::Float})
        if (type == ParameterTypeName(t)) param.type = t, known = true;
    if (!known)
        return r.Fail(PointerChild(p, "type"), "unknown parameter type '" + type + "' (bool, trigger, int or float)");
    if (auto it = j.find("default"); it != j.end()) {
        const std::string dp = PointerChild(p, "default");
        switch (param.type) {
            case ParameterType::Trigger: return r.Fail(dp, "a trigger has no default (it starts unset)");
            case ParameterType::Bool:
                if (!it->is_boolean()) return r.Fail(dp, "expected true or false");
                param.defaultValue = it->get<bool>() ? 1.0f : 0.0f;
                break;
            case ParameterType::Int:
                // The JSON library takes 2.0 for a float, so only a number written like 2 passes.
                if (!it->is_number_integer()) return r.Fail(dp, "expected an integer");
                param.defaultValue = static_cast<float>(it->get<int>());
                break;
            case ParameterType::Float:
                if (!it->is_number()) return r.Fail(dp, "expected a number");
                param.defaultValue = it->get<float>();
                break;
        }
    }
    c.parameters.push_back(std::move(param));
    return true;
}

bool ParseState(const Json& j, const std::string& p, JsonReader& r, const ClipLookup& clips, AnimatorController& c) {
    ControllerState s;
    if (!r.Object(j, p, {"name", "clip", "speed", "loop"})) return false;
    if (!r.RequiredString(j, p, "name", s.name)) return false;
    if (s.name == kAnyState)
        return r.Fail(PointerChild(p, "name"), "'Any' names every state in transitions; pick another name");
    if (c.FindState(s.name) >= 0) return r.Fail(PointerChild(p, "name"), "state '" + s.name + "' is declared twice");
    std::string clipPath;
    if (!r.String(j, p, "clip", clipPath)) return false;
    // A state without a clip is legal: it has length 0, and Animator treats it as finished once it
    // has run at all.
    if (!clipPath.empty()) {
        if (auto bad = anim::CheckResourcePath(clipPath)) return r.Fail(PointerChild(p, "clip"), *bad);
        std::string error;
        s.clip = clips(clipPath, error);
        if (!s.clip) return r.Fail(PointerChild(p, "clip"), "clip '" + clipPath + "' cannot be loaded: " + error);
    }
    if (!r.Number(j, p, "speed", s.speed)) return false;
    // A state loops as its clip does, unless it says otherwise.
    const WrapMode clipWrap = s.clip ? s.clip->wrap : WrapMode::Once;
    const bool clipLoops = clipWrap == WrapMode::Loop || clipWrap == WrapMode::PingPong;
    bool loop = clipLoops;
    if (!r.Bool(j, p, "loop", loop)) return false;
    // `loop` decides between running on and holding the last pose; the clip decides only how it
    // loops. A ping-pong clip with `loop` false gives ClampForever, and a Once clip with `loop`
    // true gives Loop. Once itself is never stored in a parsed state, which lets Animator test for
    // ClampForever alone.
    s.wrap = !loop ? WrapMode::ClampForever : clipWrap == WrapMode::PingPong ? WrapMode::PingPong : WrapMode::Loop;
    c.states.push_back(std::move(s));
    return true;
}

bool ParseCondition(const Json& j, const std::string& p, JsonReader& r, const AnimatorController& c, Condition& out) {
    if (!r.Object(j, p, {"param", "equals", "notEquals", "greater", "less"})) return false;
    std::string name;
    if (!r.RequiredString(j, p, "param", name)) return false;
    out.parameter = c.FindParameter(name);
    if (out.parameter < 0) return r.Fail(PointerChild(p, "param"), "unknown parameter '" + name + "'");
    const ControllerParameter& param = c.parameters[out.parameter];
    int ops = 0;
    for (const auto& named : kNumberOps) ops += j.contains(named.key) ? 1 : 0;
    switch (param.type) {
        case ParameterType::Trigger:
            if (ops) return r.Fail(p, "trigger '" + name + "' takes no comparison: it holds when set");
            out.op = ConditionOp::TriggerSet;
            return true;
        case ParameterType::Bool: {
            if (ops > 1 || (ops == 1 && !j.contains("equals")))
                return r.Fail(p, "a bool condition takes only 'equals'");
            // With no comparison the condition asks for true, so only a test for false has to be
            // spelled out with 'equals'.
            bool want = true;
            if (!r.Bool(j, p, "equals", want)) return false;
            out.op = want ? ConditionOp::IsTrue : ConditionOp::IsFalse;
            return true;
        }
        case ParameterType::Int:
        case ParameterType::Float:
            if (ops != 1) return r.Fail(p, "a number condition takes one of 'equals', 'notEquals', 'greater', 'less'");
            // Exactly one comparison is present at this point, so the loop sets `out` once; had
            // two been let through, the later in the table would win.
            for (const auto& named : kNumberOps) {
                auto it = j.find(named.key);
                if (it == j.end()) continue;
                if (!it->is_number()) return r.Fail(PointerChild(p, named.key), "expected a number");
                if (param.type == ParameterType::Int && !it->is_number_integer())
                    return r.Fail(PointerChild(p, named.key), "expected an integer");
                out.op = named.op;
                out.value = it->get<float>();
            }
            return true;
    }
    return false;
}

bool ParseTransition(const Json& j, const std::string& p, JsonReader& r, AnimatorController& c) {
    Transition t;
    if (!r.Object(j, p, {"from", "to", "conditions", "hasExitTime", "exitTime"})) return false;
    std::string from, to;
    if (!r.RequiredString(j, p, "from", from) || !r.RequiredString(j, p, "to", to)) return false;
    // 'Any' skips the lookup and leaves `t.from` at its initial value, which is compared with kAny
    // further down.
    if (from != kAnyState) {
        t.from = c.FindState(from);
        if (t.from < 0) return r.Fail(PointerChild(p, "from"), "unknown state '" + from + "'");
    }
    t.to = c.FindState(to);
    if (t.to < 0) return r.Fail(PointerChild(p, "to"), "unknown state '" + to + "'");
    // The presence of 'exitTime' is the default for the flag, and an explicit 'hasExitTime'
    // overrides it: an exit time of 0.9 alone is waited for, while with 'hasExitTime' false it is
    // read and then ignored.
    t.hasExitTime = j.contains("exitTime");
    if (!r.Bool(j, p, "hasExitTime", t.hasExitTime) || !r.Number(j, p, "exitTime", t.exitTime)) return false;
    if (t.exitTime < 0) return r.Fail(PointerChild(p, "exitTime"), "must not be negative");
    if (auto it = j.find("conditions"); it != j.end()) {
        const std::string cp = PointerChild(p, "conditions");
        if (!r.Array(*it, cp)) return false;
        t.conditions.resize(it->size());
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseCondition((*it)[i], PointerChild(cp, i), r, c, t.conditions[i])) return false;
    }
    // It would fire every frame.
    if (t.conditions.empty() && !t.hasExitTime) return r.Fail(p, "a transition needs conditions or an exit time");
    // An exit time alone is enough for a transition from a named state but not for one from 'Any';
    // both may combine it with conditions.
    if (t.from == Transition::kAny && t.conditions.empty())
        return r.Fail(p, "a transition from 'Any' needs conditions");
    c.transitions.push_back(std::move(t));
    return true;
}

}  // namespace

// A linear search that returns the first match or -1. Names are unique in a parsed controller, as
// ParseState refuses one that is already found here.
int AnimatorController::FindState(std::string_view name) const {
    for (std::size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view name) const {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == name) return static_cast<int>(i);
    return -1;
}

// These words are also the spelling in the document, because ParseParameter compares its 'type'
// with them; changing one changes the file format.
const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
        case ParameterType::Int: return "int";
        case ParameterType::Float: return "float";
    }
    return "?";
}

std::optional<std::string> ParseController(const nlohmann::json& doc, std::string_view resourcePath,
                                           std::string_view displayName, const ClipLookup& clips,
                                           AnimatorController& out) {
    JsonReader r{std::string(displayName)};
    // `out` is filled in step by step, so after an error it holds a partial controller; only a
    // result of nullopt means that it is whole.
    out = AnimatorController{};
    out.resourcePath = std::string(resourcePath);
    if (!r.Object(doc, "", {"parameters", "states", "default", "transitions"})) return r.Error();

    if (auto it = doc.find("parameters"); it != doc.end()) {
        if (!r.Array(*it, "/parameters")) return r.Error();
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseParameter((*it)[i], PointerChild("/parameters", i), r, out)) return r.Error();
    }
    auto states = doc.find("states");
    // Fail records the message and the comma operator drops its result, so that the text from
    // Error is what gets returned.
    if (states == doc.end()) return (r.Fail("", "'states' is required"), r.Error());
    if (!r.Array(*states, "/states")) return r.Error();
    if (states->empty()) return (r.Fail("/states", "a controller needs at least one state"), r.Error());
    for (std::size_t i = 0; i < states->size(); ++i)
        if (!ParseState((*states)[i], PointerChild("/states", i), r, clips, out)) return r.Error();

    std::string defaultName;
    if (!r.String(doc, "", "default", defaultName)) return r.Error();
    // Without a 'default' key the member keeps its initial value. A named one must match a state,
    // since Animator enters that index unchecked.
    if (!defaultName.empty()) {
        out.defaultState = out.FindState(defaultName);
        if (out.defaultState < 0) return (r.Fail("/default", "unknown state '" + defaultName + "'"), r.Error());
    }
    if (auto it = doc.find("transitions"); it != doc.end()) {
        if (!r.Array(*it, "/transitions")) return r.Error();
        for (std::size_t i = 0; i < it->size(); ++i)
            if (!ParseTransition((*it)[i], PointerChild("/transitions", i), r, out)) return r.Error();
    }
    return std::nullopt;
}

}  // namespace engine
