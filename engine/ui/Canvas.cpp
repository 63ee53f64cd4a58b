/*
 * Keeps a shared list of enabled canvases and relates screen pixels to canvas units. Enabling
 * enters a canvas in the list; disabling or destroying takes it out. The scale factor is derived
 * from the pixel rectangle, and the size from both. Drawing is handed to the current UiSystem, if
 * there is one.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {
std::vector<Canvas*>& Listed() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
uint64_t gNextSequence = 1;

const Register<Canvas> kRegister = Register<Canvas>("Canvas")
                                       .Field("camera", &Canvas::camera)
                                       .Field("referenceResolution", &Canvas::referenceResolution)
                                       .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
                                       .Field("sortingLayer", &Canvas::sortingLayer, NameKind::SortingLayer)
                                       .Field("sortingOrder", &Canvas::sortingOrder)
                                       .Field("planeDistance", &Canvas::planeDistance);
}  // namespace

Canvas::~Canvas() {
    // The list holds raw pointers, so a canvas destroyed while still listed has to take itself
    // out.
    if (listed_) std::erase(Listed(), this);
}

const std::vector<Canvas*>& Canvas::All() { return Listed(); }

void Canvas::OnEnable() {
    if (listed_) return;
    // Numbered at the first enable and kept from then on, though a later enable puts the canvas at
    // the list's end again.
    if (!sequence_) sequence_ = gNextSequence++;
    Listed().push_back(this);
    listed_ = true;
}

void Canvas::OnDisable() {
    if (listed_) std::erase(Listed(), this);
    listed_ = false;
}

Rect Canvas::PixelRect() const {
    if (const Camera* c = camera.Get()) return c->PixelRect();
    const Vec2 s = Input::ScreenSize();
    return {0, 0, s.x, s.y};
}

float Canvas::ScaleFactor() const {
    const Rect r = PixelRect();
    // The logarithms below need positive ratios, and Size() divides by the result.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || r.w <= 0 || r.h <= 0) return 1.0f;
    // A blend in log space: halfway between "twice as wide" and "half as tall" is 1.
    const float w = std::log2(r.w / referenceResolution.x), h = std::log2(r.h / referenceResolution.y);
    // With a reference of 1080 x 1920, an area of 2160 x 1920 and a match of 0.5, w is 1 and h is
    // 0, giving 2^0.5, about 1.41 pixels per unit.
    return std::exp2(LerpUnclamped(w, h, Clamp01(matchWidthOrHeight)));
}

Vec2 Canvas::Size() const {
    const Rect r = PixelRect();
    const float s = ScaleFactor();
    return {r.w / s, r.h / s};
}

void Canvas::Draw(FrameBuilder& out, const Camera*) {
    if (UiSystem* ui = UiSystem::Current()) ui->DrawCanvas(*this, out);
}

}  // namespace engine
