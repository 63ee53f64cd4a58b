#pragma once
// The panel switcher of a scene's interface (on its "Canvas"): exactly one panel is the current
// one. This first part switches panels and starts a gameplay scene's popups; the main scene's
// menu states and back key build on it.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class Menu;

class MenuManager : public engine::Component {
public:
    /// The main scene's menu state: 1 main menu, 2 another panel, 3 the shop's explanation popup.
    static inline int popupType = 1;

    engine::Ref<Menu> CurrentMenu;  // configured: the first panel
    engine::Ref<Menu> EmptyMenu;    // configured: the empty panel of a gameplay scene

    /// Makes `menu` the current panel: the current one closes, the new one shows and opens.
    void ShowMenu(Menu* menu);
    /// The same for a button, which names the panel's object.
    void ShowMenuOf(engine::GameObject* panel);

protected:
    void Start() override;
};

}  // namespace mokiri
