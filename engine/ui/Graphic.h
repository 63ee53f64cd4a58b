#pragma once
// Base of the interface's visible widgets (images, texts): a colour, and whether it catches
// the pointer. The interface system draws it in its laid-out rectangle.
#include "engine/core/Component.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/UiTypes.h"

namespace engine {

/// What a graphic needs to draw itself: its rectangle in its own space, the map from that space
/// to screen pixels (origin bottom left), and the alpha and tint it inherits.
struct UiDrawState {
    Rect rect;
    Affine2 toScreen;
    float alpha = 1;
    Color tint = Color::White();
};

class Graphic : public Component {
public:
    Color color = Color::White();
    bool raycastTarget = true;

    virtual void DrawWidget(FrameBuilder& out, const UiDrawState& state) = 0;

protected:
    /// Its colour with the inherited tint and alpha.
    Color DrawColor(const UiDrawState& state) const {
        Color c = Multiply(color, state.tint);
        c.a *= state.alpha;
        return c;
    }
};

}  // namespace engine
