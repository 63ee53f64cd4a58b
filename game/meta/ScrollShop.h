#pragma once
// Two buttons that scroll the shop's list a step up or down through its scroll bar.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Scrollbar;
}

namespace mokiri {

class ScrollShop : public engine::Component {
public:
    static constexpr float kStep = 0.05f;  // of the bar's whole range

    engine::Ref<engine::Scrollbar> scrollbar;  // the scene's "Scrollbar", found on the first frame

    void ScrollUp();
    void ScrollDown();

protected:
    void Start() override;
};

}  // namespace mokiri
