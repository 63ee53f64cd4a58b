#pragma once
// What a button calls when clicked, named in content and resolved once, when the content
// loads: a target object path and an operation of one of its components, with an optional
// argument. An unknown target or operation, or an argument the operation cannot take, is a
// load error.
//
//   "onClick": [ { "target": "Canvas", "operation": "ShowMenu", "argumentObject": "Canvas/Shop" },
//                { "target": "SoundManager", "operation": "Play_ButtonClick" },
//                { "target": "Canvas", "operation": "ContinueFromStage", "argument": 5 } ]
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/Value.h"

namespace engine {

struct OperationInfo;

struct ClickBinding {
    Ref<GameObject> target;
    std::string operation;
    Value argument;
    /// The components of the target that have the operation, found when resolved.
    std::vector<std::pair<Ref<Component>, const OperationInfo*>> calls;

    /// Finds the operation on `target`'s components; false with `error` set when none has it or
    /// the argument does not fit.
    bool Resolve(GameObject* targetObject, std::string& error);
    /// Calls it on every component found (those destroyed since are skipped).
    void Invoke() const;
};

template <>
struct FieldCodec<ClickBinding> {
    static constexpr const char* kName = "click";
    static nlohmann::json Save(const ClickBinding& b);
    static bool Load(const nlohmann::json& j, ClickBinding& b, FieldReader& r);
};

}  // namespace engine
