#pragma once
// One panel of an interface: its open and close animations run from the animator's "IsOpen"
// flag, so whoever switches panels only says which one is open.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

namespace mokiri {

class Menu : public engine::Component {
public:
    engine::Ref<engine::Animator> _animtor;          // the panel's own, taken at creation
    engine::Ref<engine::CanvasGroup> _cancvasGroup;  // the panel's own, taken at creation

    /// The animator's "IsOpen" flag; false for a panel without an animator.
    bool IsOpen() const;
    void SetIsOpen(bool value);
    /// The same flag on any animator driven by it (a pop-out element that is no panel).
    static void SetIsOpen(engine::Animator& animator, bool value);

    void ResetObject();
    void LoadScene(std::string levelName);
    void LoadSceneAsync(std::string levelName);
    /// Hides the scene object of that name if it exists and is shown.
    void DisableObject(std::string objectName);

protected:
    void Awake() override;
};

}  // namespace mokiri
