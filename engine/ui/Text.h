#pragma once
// A label: UTF-8 text in DejaVu Sans or Sans Bold, wrapped to its rectangle's width and placed
// in it by its alignment, with colour markup spans and an optional outline or shadow. It is
// rasterised at its on-screen pixel size and drawn again from the cached texture until the
// text, the size or a colour changes.
#include <string>

#include "engine/render/TextBlock.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
template <>
struct EnumNames<TextAnchor> {
    static constexpr std::array<const char*, 9> kNames{"upperLeft",  "upperCenter",  "upperRight",
                                                       "middleLeft", "middleCenter", "middleRight",
                                                       "lowerLeft",  "lowerCenter",  "lowerRight"};
};
template <>
struct FieldCodec<TextAnchor> : NamedEnumCodec<TextAnchor> {};

enum class TextFont { Sans, SansBold };
template <>
struct EnumNames<TextFont> {
    static constexpr std::array<const char*, 2> kNames{"sans", "sansBold"};
};
template <>
struct FieldCodec<TextFont> : NamedEnumCodec<TextFont> {};

class Text : public Graphic {
public:
    std::string text;
    TextFont font = TextFont::SansBold;
    int fontSize = 48;  // canvas units
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = true;
    float lineSpacing = 1;
    bool richText = true;
    float outline = 0;  // canvas units of dark outline
    Color outlineColor{0.08f, 0.08f, 0.12f, 1};
    Vec2 shadowOffset;  // canvas units, y up; (0, 0): none
    Color shadowColor{0, 0, 0, 0.5f};

    Text() { raycastTarget = false; }
    const std::string& GetText() const { return text; }
    void SetText(std::string value) { text = std::move(value); }

    /// The block it would ask the backend for at this many pixels per canvas unit.
    TextBlock Block(float pixelScale, float rectWidth) const;
    void DrawWidget(FrameBuilder& out, const UiDrawState& state) override;

    static const char* FontFile(TextFont font);

private:
    /// Block(pixelScale, rectWidth) and its key, made again only when something in them changed.
    const TextBlock& CachedBlock(float pixelScale, float rectWidth);

    struct Made {
        std::string text;
        Color color;
        TextFont font = TextFont::SansBold;
        int fontSize = 0;
        TextAnchor alignment = TextAnchor::MiddleCenter;
        bool wrap = true;
        float lineSpacing = 1;
        bool richText = true;
        float outline = 0;
        Color outlineColor;
        Vec2 shadowOffset;
        Color shadowColor;
        float pixelScale = 0;
        float rectWidth = 0;
        bool valid = false;
    } made_;
    TextBlock block_;
    std::string key_;
};

}  // namespace engine
