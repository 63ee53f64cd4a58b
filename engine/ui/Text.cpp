/*
 * Draws a label as one textured quad. DrawWidget takes the pixel scale from the transform, gets a
 * description of the wanted bitmap from CachedBlock, asks the render backend for the texture under
 * its key and places it in the rectangle by the alignment. Block converts canvas units to pixels;
 * CachedBlock calls it again only when an input differs from the copy in made_. Alpha and tint
 * stay out of the bitmap and go on the vertices.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/reflect/Register.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/TextMarkup.h"

namespace engine {

namespace {
const Register<Text> kRegister = Register<Text>("Text")
                                     .Extends<Graphic>()
                                     .Field("text", &Text::text)
                                     .Field("font", &Text::font)
                                     .Field("fontSize", &Text::fontSize)
                                     .Field("alignment", &Text::alignment)
                                     .Field("wrap", &Text::wrap)
                                     .Field("lineSpacing", &Text::lineSpacing)
                                     .Field("richText", &Text::richText)
                                     .Field("outline", &Text::outline)
                                     .Field("outlineColor", &Text::outlineColor)
                                     .Field("shadowOffset", &Text::shadowOffset)
                                     .Field("shadowColor", &Text::shadowColor)
                                     .Op("SetText", &Text::SetText);
}  // namespace

const char* Text::FontFile(TextFont f) { return f == TextFont::Sans ? "DejaVuSans.ttf" : "DejaVuSans-Bold.ttf"; }

TextBlock Text::Block(float pixelScale, float rectWidth) const {
    TextBlock b;
    // Alpha is applied when drawing, so fading a text does not render it again.
    const Color opaque{color.r, color.g, color.b, 1};
    b.runs = ParseColorMarkup(text, opaque, richText);
    b.font = FontFile(font);
    // 48 units at scale 0.5 ask for 24 pixels; a scale so small that it rounds to 0 still asks for
    // 1.
    b.pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * pixelScale)));
    // Zero stands for no wrapping, so a wrapped text in a very narrow rectangle must ask for at
    // least 1.
    b.wrapWidth = wrap ? std::max(1, static_cast<int>(std::lround(rectWidth * pixelScale))) : 0;
    // Relies on TextAnchor listing rows of three, left to right and top to bottom: MiddleRight is
    // 5, so column 2 and row 1. Reordering the enum would break this and the placement in
    // DrawWidget.
    const int column = static_cast<int>(alignment) % 3;
    b.align = column == 0 ? TextAlign::Left : column == 1 ? TextAlign::Center : TextAlign::Right;
    b.lineSpacing = lineSpacing;
    // A thin outline never rounds away: 1 unit at scale 0.3 is still one pixel.
    b.outline = outline > 0 ? std::max(1, static_cast<int>(std::lround(outline * pixelScale))) : 0;
    b.outlineColor = outlineColor;
    b.shadowOffset = shadowOffset * pixelScale;
    b.shadowColor = shadowColor;
    return b;
}

const TextBlock& Text::CachedBlock(float pixelScale, float rectWidth) {
    const Made& m = made_;
    // Each value Block reads has to be compared here and stored below, or a change to it would
    // leave the old bitmap on screen. The colour's alpha is left out on purpose, as Block ignores
    // it.
    const bool same = m.valid && m.text == text && m.color.r == color.r && m.color.g == color.g &&
                      m.color.b == color.b && m.font == font && m.fontSize == fontSize && m.alignment == alignment &&
                      m.wrap == wrap && m.lineSpacing == lineSpacing && m.richText == richText &&
                      m.outline == outline && m.outlineColor == outlineColor && m.shadowOffset == shadowOffset &&
                      m.shadowColor == shadowColor && m.pixelScale == pixelScale && m.rectWidth == rectWidth;
    if (!same) {
        // Filled by position, so the order must match the members of Made; the final true marks
        // the copy as usable.
        made_ = {text,    color,        font,         fontSize,    alignment,  wrap,      lineSpacing, richText,
                 outline, outlineColor, shadowOffset, shadowColor, pixelScale, rectWidth, true};
        block_ = Block(pixelScale, rectWidth);
        // Made together with the block, so DrawWidget can pass both on without the key falling
        // behind.
        key_ = block_.Key();
    }
    return block_;
}

void Text::DrawWidget(FrameBuilder& out, const UiDrawState& state) {
    if (text.empty()) return;
    RenderSystem* rs = RenderSystem::Current();
    if (!rs) return;
    const Color c = DrawColor(state);
    if (c.a <= 0) return;
    const float scale = state.toScreen.UniformScale();
    // The bitmap's size is divided by the scale below.
    if (scale <= 0) return;
    const TextBlock& block = CachedBlock(scale, state.rect.w);
    int w = 0, h = 0;
    const TextureId tex = rs->Backend().KeyedTextTexture(block, key_, w, h);
    if (!tex || w <= 0 || h <= 0) return;
    // Placed in the rectangle (own units) by the alignment's row and column.
    const float tw = w / scale, th = h / scale;
    const Rect& r = state.rect;
    const int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    // A bitmap wider than the rectangle is not cut here: centred, 140 units in 100 start 20 to the
    // left of it.
    const float x = column == 0 ? r.x : column == 1 ? r.x + (r.w - tw) * 0.5f : r.XMax() - tw;
    const float y = row == 0 ? r.YMax() - th : row == 1 ? r.y + (r.h - th) * 0.5f : r.y;
    // Only the alpha and tint go on the vertices: the texture already has the run colours.
    const Rgba8 mod = ToRgba8({state.tint.r, state.tint.g, state.tint.b, c.a});
    auto v = [&](float px, float py, float u, float vv) {
        const Vec2 s = state.toScreen.Apply({px, py});
        return DrawVertex{s.x, s.y, mod, u, vv};
    };
    // v is 0 at the top edge and 1 at the bottom, as in Image.
    DrawVertex verts[4] = {v(x, y, 0, 1), v(x + tw, y, 1, 1), v(x + tw, y + th, 1, 0), v(x, y + th, 0, 0)};
    // Upright text lands on whole pixels: rendered at its size, it then shows texel for pixel.
    if (state.toScreen.b == 0 && state.toScreen.c == 0) {
        // One shift, taken from the first corner, moves all four: 10.4 becomes 10 and the others
        // also move by -0.4. Rounding each corner alone could change the quad's size and blur the
        // glyphs.
        const float dx = std::round(verts[0].x) - verts[0].x, dy = std::round(verts[0].y) - verts[0].y;
        for (DrawVertex& vert : verts) vert.x += dx, vert.y += dy;
    }
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    out.Triangles(tex, BlendMode::Alpha, verts, 4, idx, 6);
}

}  // namespace engine
