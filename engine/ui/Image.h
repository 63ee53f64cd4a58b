#pragma once
// A sprite (or a plain colour when it has none) stretched over its rectangle; a filled image
// shows only the fraction `FillAmount()` of it: from the left, from the bottom, or clockwise
// from the top (radial), as health and progress bars do.
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class FillMethod { None, Horizontal, Vertical, Radial360 };
template <>
struct EnumNames<FillMethod> {
    static constexpr std::array<const char*, 4> kNames{"none", "horizontal", "vertical", "radial"};
};
template <>
struct FieldCodec<FillMethod> : NamedEnumCodec<FillMethod> {};

class Image : public Graphic {
public:
    std::string sprite;  // empty: a plain rectangle of `color`
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1;  // read and written through FillAmount / SetFillAmount: kept in 0..1
    bool fillClockwise = true;
    bool preserveAspect = false;

    const std::string& Sprite() const { return sprite; }
    void SetSprite(std::string id) { sprite = std::move(id); }
    float FillAmount() const { return Clamp01(fillAmount); }
    void SetFillAmount(float amount) { fillAmount = Clamp01(amount); }

    void DrawWidget(FrameBuilder& out, const UiDrawState& state) override;
};

}  // namespace engine
