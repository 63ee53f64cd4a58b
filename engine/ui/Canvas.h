#pragma once
// The root of an interface: its children are laid out in canvas units of a reference
// resolution (1080 x 1920 by default) scaled to the screen, matching its width, its height or
// a blend of both. An overlay canvas draws after every camera; a canvas given a camera draws in
// that camera's pass and part of the screen, sorted with the world by its layer and order.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"

namespace engine {

class Canvas : public Component, public Drawable {
public:
    Ref<Camera> camera;  // null: overlay
    Vec2 referenceResolution{1080, 1920};
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
    std::string sortingLayer = "hud";
    int sortingOrder = 0;
    float planeDistance = 10;  // in front of its camera, for sorting with the world

    ~Canvas() override;

    bool IsOverlay() const { return !camera.Get(); }
    /// The part of the screen it covers, pixels.
    Rect PixelRect() const;
    /// Pixels per canvas unit.
    float ScaleFactor() const;
    /// Its size in canvas units.
    Vec2 Size() const;

    uint64_t Sequence() const { return sequence_; }
    /// Enabled canvases of active objects, in creation order.
    static const std::vector<Canvas*>& All();

    void Draw(FrameBuilder& out, const Camera* camera) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t sequence_ = 0;
    bool listed_ = false;
};

}  // namespace engine
