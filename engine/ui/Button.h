#pragma once
// A clickable widget: a press and a release over it, while it is interactable, calls its
// bindings (from content) and listeners (from code). Its target graphic (its own image or text
// unless set) is tinted by its state.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/ClickBinding.h"

namespace engine {

class Graphic;

class Button : public Component {
public:
    bool interactable = true;
    Color normalColor = Color::White();
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    Ref<GameObject> targetGraphic;  // null: the first graphic of its own object
    std::vector<ClickBinding> onClick;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }
    /// Binds an operation by name now; false (and a log line) when the target has no such
    /// operation or it cannot take the argument.
    bool AddBinding(GameObject* target, std::string_view operation, Value argument = {});
    void AddListener(std::function<void()> listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }

    /// Runs the click as if the player made it (also when not interactable: code decides).
    void Click();
    bool IsPressed() const { return pressed_; }
    /// The tint its state gives the target graphic.
    Color StateTint() const;
    Graphic* Target() const;

private:
    friend class UiSystem;
    std::vector<std::function<void()>> listeners_;
    bool pressed_ = false;
};

}  // namespace engine
