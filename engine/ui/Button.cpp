/*
 * Runs a button's click and works out which tint and graphic show its state. A click goes through
 * two lists in turn: bindings, resolved against a target object before AddBinding stores them,
 * then plain listener functions. The pressed flag is only read here.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Graphic.h"

namespace engine {

namespace {
const Register<Button> kRegister = Register<Button>("Button")
                                       .Field("interactable", &Button::interactable)
                                       .Field("normalColor", &Button::normalColor)
                                       .Field("pressedColor", &Button::pressedColor)
                                       .Field("disabledColor", &Button::disabledColor)
                                       .Field("targetGraphic", &Button::targetGraphic)
                                       .Field("onClick", &Button::onClick)
                                       .Op("Click", &Button::Click)
                                       .Op("SetInteractable", &Button::SetInteractable);
}  // namespace

bool Button::AddBinding(GameObject* target, std::string_view operation, Value argument) {
    ClickBinding b;
    b.operation = std::string(operation);
    b.argument = std::move(argument);
    std::string error;
    if (!b.Resolve(target, error)) {
        Log("Button ", gameObject().Name(), ": ", error);
        return false;
    }
    // Only a binding that resolved gets this far, so a failed call leaves onClick as it was.
    onClick.push_back(std::move(b));
    return true;
}

void Button::Click() {
    // A binding may deactivate or destroy this button: work from copies.
    const std::vector<ClickBinding> bindings = onClick;
    const auto listeners = listeners_;
    for (const ClickBinding& b : bindings) b.Invoke();
    for (const auto& l : listeners) l();
}

Color Button::StateTint() const {
    // Disabled wins over pressed: a button switched off in mid-press shows disabledColor.
    if (!interactable) return disabledColor;
    return pressed_ ? pressedColor : normalColor;
}

Graphic* Button::Target() const {
    // When a target is set, only that object is searched; the button's own graphic is no fallback.
    if (GameObject* o = targetGraphic.Get()) return o->GetComponent<Graphic>();
    return gameObject().GetComponent<Graphic>();
}

}  // namespace engine
