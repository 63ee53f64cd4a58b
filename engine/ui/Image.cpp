/*
 * Draws a coloured or textured rectangle, whole or in part, as triangles handed to the frame
 * builder, and registers the fields of Graphic and Image by name. DrawWidget shrinks the rectangle
 * to the sprite's aspect if asked, gets a texture for its on-screen size, then takes one of two
 * paths: a triangle fan for a partial radial fill, a single quad for the rest. Both build their
 * vertices with the same lambda, so a partial fill crops the picture rather than squeezing it.
 */
#include "engine/ui/Image.h"

#include <cmath>
#include <vector>

#include "engine/reflect/Register.h"
#include "engine/render/SpriteCache.h"

namespace engine {

namespace {
const Register<Graphic> kGraphic =
    Register<Graphic>("Graphic").Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);

const Register<Image> kRegister = Register<Image>("Image")
                                      .Extends<Graphic>()
                                      .Field("sprite", &Image::sprite, NameKind::Sprite)
                                      .Field("fillMethod", &Image::fillMethod)
                                      .Field("fillAmount", &Image::fillAmount)
                                      .Field("fillClockwise", &Image::fillClockwise)
                                      .Field("preserveAspect", &Image::preserveAspect)
                                      .Op("SetFillAmount", &Image::SetFillAmount);

// The point where a ray from the rectangle's centre at `angle` (clockwise from up) leaves it.
Vec2 Edge(const Rect& r, float angle) {
    const Vec2 c = r.Center();
    const float dx = std::sin(angle), dy = std::cos(angle);
    const float hx = r.w * 0.5f, hy = r.h * 0.5f;
    // A ray along one axis never meets the sides across the other; the huge distance makes that
    // axis lose the minimum and avoids a division by zero. In a 4 by 2 rectangle at angle 0, tx is
    // 1e30 and ty is 1, which gives the middle of the top side.
    const float tx = std::fabs(dx) > 1e-6f ? hx / std::fabs(dx) : 1e30f;
    const float ty = std::fabs(dy) > 1e-6f ? hy / std::fabs(dy) : 1e30f;
    const float t = std::min(tx, ty);
    return {c.x + dx * t, c.y + dy * t};
}
}  // namespace

void Image::DrawWidget(FrameBuilder& out, const UiDrawState& state) {
    const Color c = DrawColor(state);
    // The size test also protects the divisions by width and height further down.
    if (c.a <= 0 || state.rect.w <= 0 || state.rect.h <= 0) return;
    Rect r = state.rect;
    TextureId tex = 0;
    const float scale = state.toScreen.UniformScale();
    if (!sprite.empty()) {
        if (preserveAspect && out.Sprites()) {
            if (const SpriteInfo* info = out.Sprites()->Catalog().Find(sprite)) {
                const float aspect = info->Aspect();
                // Shrinks the side that is too long and centres the result: 200 by 100 with aspect
                // 1 becomes 100 wide, moved right by 50.
                if (r.w / r.h > aspect) {
                    const float w = r.h * aspect;
                    r = {r.x + (r.w - w) * 0.5f, r.y, w, r.h};
                } else {
                    const float h = r.w / aspect;
                    r = {r.x, r.y + (r.h - h) * 0.5f, r.w, h};
                }
            }
        }
        tex = out.Sprite(sprite, r.w * scale, r.h * scale);
        // Texture 0 means a plain rectangle here, so going on would paint a solid block in place
        // of the sprite.
        if (!tex) return;
    }
    const Rgba8 rgba = ToRgba8(c);
    // Texture coordinates follow the rectangle: u left to right, v top to bottom.
    auto vertex = [&](Vec2 p) {
        const Vec2 s = state.toScreen.Apply(p);
        return DrawVertex{s.x, s.y, rgba, (p.x - r.x) / r.w, 1.0f - (p.y - r.y) / r.h};
    };
    const float fill = fillMethod == FillMethod::None ? 1.0f : FillAmount();
    if (fill <= 0) return;

    if (fillMethod == FillMethod::Radial360 && fill < 1) {
        // A fan from the centre, clockwise from the top, through every corner it passes.
        const float end = fill * 2 * kPi;
        std::vector<float> angles{0};
        const float corner = std::atan2(r.w, r.h);  // the upper-right corner, clockwise from up
        // Each corner passed must be a vertex, or a triangle would cut across it. For a square at
        // fill 0.5, end is pi and the angles are 0, pi/4, 3pi/4 and pi: three triangles.
        for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner})
            if (a < end) angles.push_back(a);
        angles.push_back(end);
        std::vector<DrawVertex> verts{vertex(r.Center())};
        std::vector<int> idx;
        for (float a : angles) {
            // The rectangle is symmetric about its centre, so negated angles still land on its
            // corners.
            const float signedA = fillClockwise ? a : -a;
            verts.push_back(vertex(Edge(r, signedA)));
        }
        for (int i = 1; i + 1 < static_cast<int>(verts.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
        out.Triangles(tex, BlendMode::Alpha, verts.data(), verts.size(), idx.data(), idx.size());
        return;
    }
    // Only the shown part shrinks; texture coordinates still divide by r, so a horizontal fill of
    // 0.5 ends at u 0.5.
    Rect shown = r;
    if (fillMethod == FillMethod::Horizontal) shown.w *= fill;
    if (fillMethod == FillMethod::Vertical) shown.h *= fill;
    const DrawVertex verts[4] = {vertex({shown.x, shown.y}), vertex({shown.XMax(), shown.y}),
                                 vertex({shown.XMax(), shown.YMax()}), vertex({shown.x, shown.YMax()})};
    static const int idx[6] = {0, 1, 2, 0, 2, 3};
    out.Triangles(tex, BlendMode::Alpha, verts, 4, idx, 6);
}

}  // namespace engine
