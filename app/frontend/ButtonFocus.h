#pragma once
// Keyboard and d-pad focus on the buttons the player can press now: the popups' buttons and the
// slow-time screen's weapons. The arrows move the focus to the nearest button that way, Enter
// or the pad's A press it where it shows (as a tap, so the game sees an ordinary press), and a
// ring is drawn round it. The focus lives only in the frontend: the game never learns of it.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderTypes.h"

namespace engine {
class GameObject;
}

namespace app {

struct FocusTarget {
    engine::GameObject* object = nullptr;
    engine::Rect screen;  // pixels, origin bottom left
};

class ButtonFocus {
public:
    /// Interactable buttons showing on an active canvas and not covered by another widget at
    /// their centre, in drawing order.
    static std::vector<FocusTarget> Targets();
    /// The target to go to from `from` in direction `dir` (y up): the nearest one ahead,
    /// straight ahead counting more than aside; -1 when there is none that way. Without a
    /// starting point, the one nearest `fallback`.
    static int Pick(const std::vector<FocusTarget>& targets, std::optional<engine::Vec2> from, engine::Vec2 dir,
                    engine::Vec2 fallback);

    /// An arrow or d-pad press; `finger` is where the finger is (pixels), for a first focus.
    void Move(engine::Vec2 dir, engine::Vec2 finger);
    /// The focused button now, if it still shows (the focus drops when it goes).
    std::optional<FocusTarget> Current();
    bool Shown() const { return focused_.Get() != nullptr; }
    void Clear() { focused_ = nullptr; }

private:
    engine::Ref<engine::GameObject> focused_;
};

}  // namespace app
