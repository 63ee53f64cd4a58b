/*
 * Turns an operation name and a target object into a list of component calls, runs that list on a
 * click, and reads and writes bindings as JSON. Loading only checks the JSON's shape and stores
 * the name and a plain argument; object paths are queued with the reader, and Resolve runs from
 * the queued callback once the target is known. Invoke then uses the stored list without looking
 * up names again.
 */
#include "engine/ui/ClickBinding.h"

#include "engine/reflect/TypeInfo.h"

namespace engine {

bool ClickBinding::Resolve(GameObject* targetObject, std::string& error) {
    // Emptied first, so resolving again replaces the earlier calls instead of adding to them.
    calls.clear();
    target.Reset(targetObject);
    if (!targetObject) {
        error = "click target names no object";
        return false;
    }
    const OperationInfo* found = nullptr;
    for (std::size_t i = 0; i < targetObject->ComponentCount(); ++i) {
        Component* c = targetObject->ComponentAt(i);
        const OperationInfo* op = c->Type() ? c->Type()->FindOperation(operation) : nullptr;
        if (!op) continue;
        found = op;
        // An operation without a parameter accepts whatever argument is set. Otherwise one
        // component that cannot take it fails the whole binding, even if earlier components
        // matched, so a binding is never left half resolved.
        if (op->arg != ArgKind::None && !argument.ConvertsTo(op->arg)) {
            error = "operation '" + operation + "' of " + c->TypeName() + " takes " + ArgKindName(op->arg) +
                    (argument.IsNone() ? ", and the click gives none"
                                       : std::string(", not ") + ArgKindName(argument.Kind()));
            calls.clear();
            return false;
        }
        calls.emplace_back(Ref<Component>(c), op);
    }
    if (!found) {
        error = "object '" + targetObject->Name() + "' has no component with an operation '" + operation + "'";
        return false;
    }
    return true;
}

void ClickBinding::Invoke() const {
    // Calls run in the target's component order. Each owner is checked just before its own call,
    // because an earlier call in the same click may have destroyed it.
    for (const auto& [ref, op] : calls)
        if (Component* c = ref.Get(); c && !c->Destroying()) op->call(*c, argument);
}

nlohmann::json FieldCodec<ClickBinding>::Save(const ClickBinding& b) {
    // Only the path, name and argument are written; the resolved calls are rebuilt by Resolve
    // after loading.
    nlohmann::json j{{"target", b.target ? nlohmann::json(b.target->Path()) : nlohmann::json(nullptr)},
                     {"operation", b.operation}};
    switch (b.argument.Kind()) {
        case ArgKind::Bool: j["argument"] = b.argument.AsBool(); break;
        case ArgKind::Int: j["argument"] = b.argument.AsInt(); break;
        case ArgKind::Float: j["argument"] = b.argument.AsFloat(); break;
        case ArgKind::String: j["argument"] = b.argument.AsString(); break;
        case ArgKind::Object: {
            GameObject* o = b.argument.AsObject();
            // An object argument goes under its own key, since as a plain string its path would
            // load as a text argument.
            j["argumentObject"] = o ? nlohmann::json(o->Path()) : nlohmann::json(nullptr);
            break;
        }
        case ArgKind::None: break;
    }
    return j;
}

bool FieldCodec<ClickBinding>::Load(const nlohmann::json& j, ClickBinding& b, FieldReader& r) {
    if (!j.is_object()) return r.Error("expected { \"target\": PATH, \"operation\": NAME }"), false;
    for (const auto& [key, value] : j.items())
        if (key != "target" && key != "operation" && key != "argument" && key != "argumentObject")
            return r.Error("unknown key '" + key + "' in a click binding"), false;
    auto target = j.find("target");
    auto operation = j.find("operation");
    if (target == j.end() || !target->is_string())
        return r.Error("a click binding needs a \"target\" object path"), false;
    if (operation == j.end() || !operation->is_string() || operation->get<std::string>().empty())
        return r.Error("a click binding needs an \"operation\" name"), false;
    b.operation = operation->get<std::string>();
    if (auto arg = j.find("argument"); arg != j.end()) {
        // The integer test has to come before the general number test, which integers pass too: 5
        // loads as an int, 5.0 as a float.
        if (arg->is_boolean())
            b.argument = Value(arg->get<bool>());
        else if (arg->is_number_integer())
            b.argument = Value(arg->get<int>());
        else if (arg->is_number())
            b.argument = Value(arg->get<float>());
        else if (arg->is_string())
            b.argument = Value(arg->get<std::string>());
        else
            return r.Error("a click argument is a bool, a number or a string"), false;
    }
    if (auto arg = j.find("argumentObject"); arg != j.end()) {
        if (!arg->is_string()) return r.Error("\"argumentObject\" is an object path"), false;
        // The argument object resolves before the target: both are queued in this order.
        r.ResolveLater(arg->get<std::string>(), [&b](GameObject* o) { b.argument = Value(o); });
    }
    // The callbacks hold `b` and `r` by reference, so both must stay alive and in place until the
    // queue has run. A mismatch found then is reported through `r`, after Load has already
    // returned true.
    r.ResolveLater(target->get<std::string>(), [&b, &r](GameObject* o) {
        if (!o) return;  // the loader reports a path that names nothing
        std::string error;
        if (!b.Resolve(o, error)) r.Error(error);
    });
    return true;
}

}  // namespace engine
