#pragma once
// An orthographic camera looking along +z (a smaller z is nearer). Several cameras draw one frame
// in depth order (the world camera, then the interface camera); each sees the objects whose
// layer is in its culling mask, between its clip planes.
//
/// Screen positions are pixels of the playfield with the origin at the bottom left, as
/// engine::Input gives them. The screen size is Input::ScreenSize().
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/RenderTypes.h"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 20;  // half the view's height, world units
    Rect viewport{0, 0, 1, 1};    // normalised part of the screen
    float depth = 0;              // lower draws first
    bool clear = true;
    Color backgroundColor{0.05f, 0.07f, 0.1f, 1};
    float nearClipPlane = 0.3f;  // distances in front of the camera's z
    float farClipPlane = 1000;
    std::vector<std::string> cullingMask;  // object layers drawn; empty: every layer

    ~Camera() override;

    /// Width over height of the camera's part of the screen.
    float Aspect() const;
    /// The camera's part of the screen in pixels.
    Rect PixelRect() const;
    float PixelsPerUnit() const;

    /// World point under a screen point; screen.z is the distance in front of the camera.
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    /// Screen pixel of a world point; z is its distance in front of the camera.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    /// Starts on the camera's plane under the screen point and runs along +z.
    Ray ScreenPointToRay(Vec2 screen) const;
    /// The world x-y area the camera sees (the bounding box when the camera is rolled).
    Rect WorldView() const;

    bool SeesLayer(const std::string& objectLayer) const;
    /// The layers it sees as bits by LayerIndex (every bit when the mask is empty); a layer
    /// numbered 64 or more is asked of SeesLayer.
    uint64_t LayerBits() const;
    /// SeesLayer of an object's layer, by its number when it can.
    static bool Sees(uint64_t layerBits, const Camera& camera, const GameObject& object);
    /// True when a world z lies between the clip planes.
    bool SeesDepth(float z) const;

    /// Enabled cameras of active objects, by depth (then creation order). The list is kept
    /// between calls (no allocation a frame) and holds until the next call.
    static const std::vector<Camera*>& AllCameras();
    /// The first of them tagged "MainCamera", or null.
    static Camera* Main();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t sequence_ = 0;
    bool listed_ = false;
};

}  // namespace engine
