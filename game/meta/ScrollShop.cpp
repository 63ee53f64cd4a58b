/*
 * Looks up the scroll bar once at the start and shifts its value by a fixed step per press;
 * without a bar a press does nothing.
 */
#include "game/meta/ScrollShop.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/ui/Scrollbar.h"

namespace mokiri {

namespace {
const engine::Register<ScrollShop> kRegister = engine::Register<ScrollShop>("ScrollShop")
                                                   .Op("ScrollUp", &ScrollShop::ScrollUp)
                                                   .Op("ScrollDown", &ScrollShop::ScrollDown);

void Move(engine::Ref<engine::Scrollbar>& bar, float by) {
    // The bar keeps its value within 0 to 1 itself.
    if (engine::Scrollbar* b = bar.Get()) b->SetValue(b->Value() + by);
}
}  // namespace

void ScrollShop::Start() {
    engine::GameObject* bar = engine::FindObject("Scrollbar");
    scrollbar.Reset(bar ? bar->GetComponent<engine::Scrollbar>() : nullptr);
}

void ScrollShop::ScrollUp() { Move(scrollbar, kStep); }

void ScrollShop::ScrollDown() { Move(scrollbar, -kStep); }

}  // namespace mokiri
