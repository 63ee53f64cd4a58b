/*
 * Finds the pixel at which an object appears: the interface system answers for objects under a
 * canvas, the cameras for the others. Inactive objects get no value.
 */
#include "engine/ui/ScreenLocator.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace engine {

std::optional<Vec2> LocateOnScreen(GameObject& object) {
    if (!object.ActiveInHierarchy()) return std::nullopt;
    if (object.GetComponentInParent<Canvas>()) {
        UiSystem* ui = UiSystem::Current();
        return ui ? ui->ScreenCenter(object) : std::nullopt;
    }
    const std::vector<Camera*> cameras = Camera::AllCameras();
    // Goes from the last camera to the first; only the object's position is tested, not its
    // extent.
    for (auto it = cameras.rbegin(); it != cameras.rend(); ++it) {
        const Camera& c = **it;
        const Vec3 p = object.Position();
        if (!c.SeesLayer(object.Layer()) || !c.SeesDepth(p.z) || !c.WorldView().Contains(p.xy())) continue;
        const Vec3 s = c.WorldToScreenPoint(p);
        return Vec2{s.x, s.y};
    }
    return std::nullopt;
}

}  // namespace engine
