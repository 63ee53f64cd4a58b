/*
 * Converts between world and screen positions, decides which layers and depths a camera sees, and
 * keeps the list of enabled cameras. OnEnable and OnDisable maintain that list, from which
 * AllCameras and Main choose. Both point conversions rest on PixelRect and PixelsPerUnit, so they
 * undo each other and follow a change of screen size or viewport.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
// Holds plain pointers without owning them, so a camera must take itself out before it goes away.
std::vector<Camera*>& Listed() {
    static std::vector<Camera*> cameras;
    return cameras;
}
// Starts at 1 because a sequence_ of 0 means that the camera has no number yet.
uint64_t gNextSequence = 1;

const Register<Camera> kRegister = Register<Camera>("Camera")
                                       .Field("orthographicSize", &Camera::orthographicSize)
                                       .Field("viewport", &Camera::viewport)
                                       .Field("depth", &Camera::depth)
                                       .Field("clear", &Camera::clear)
                                       .Field("backgroundColor", &Camera::backgroundColor)
                                       .Field("nearClipPlane", &Camera::nearClipPlane)
                                       .Field("farClipPlane", &Camera::farClipPlane)
                                       .Field("cullingMask", &Camera::cullingMask, NameKind::Layer);

// The camera's roll; a 2D camera turns about z only.
float Roll(const GameObject& o) { return o.EulerAngles().z * kDeg2Rad; }
}  // namespace

Camera::~Camera() {
    // A camera destroyed while still enabled would otherwise leave a dangling pointer for
    // AllCameras and Main to follow.
    if (listed_) std::erase(Listed(), this);
}

void Camera::OnEnable() {
    if (!listed_) {
        // The number is given at the first enable and kept, so switching a camera off and on does
        // not change its place among cameras of equal depth.
        if (!sequence_) sequence_ = gNextSequence++;
        Listed().push_back(this);
        listed_ = true;
    }
}

void Camera::OnDisable() {
    if (listed_) std::erase(Listed(), this);
    listed_ = false;
}

Rect Camera::PixelRect() const {
    const Vec2 screen = Input::ScreenSize();
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.w * screen.x, viewport.h * screen.y};
}

float Camera::Aspect() const {
    const Rect r = PixelRect();
    return r.h > 0 ? r.w / r.h : 1.0f;
}

float Camera::PixelsPerUnit() const {
    // The lower limit keeps a zero or negative size from dividing by zero or flipping the view.
    // With size 20 and a part 800 pixels high, the result is 800 / 40 = 20 pixels per unit.
    const float half = std::max(orthographicSize, 1e-4f);
    return PixelRect().h / (2 * half);
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    const Vec3 eye = gameObject().Position();
    // Turning the offset by the negative roll expresses it along the camera's own axes.
    const float a = -Roll(gameObject());
    const Vec3 d = world - eye;
    const float vx = d.x * std::cos(a) - d.y * std::sin(a);
    const float vy = d.x * std::sin(a) + d.y * std::cos(a);
    const Rect r = PixelRect();
    const float ppu = PixelsPerUnit();
    // Offsets count from the middle of the camera's part. For an unrolled camera at the origin
    // with a 1000 by 800 part and 20 pixels per unit, world (5, 2) lands on (500 + 100, 400 + 40)
    // = (600, 440).
    return {r.x + r.w * 0.5f + vx * ppu, r.y + r.h * 0.5f + vy * ppu, d.z};
}

// Takes the steps of WorldToScreenPoint in reverse: remove the centre, divide by the scale, turn
// by the positive roll, then add the eye. Pixel (600, 440) of the example there gives (5, 2)
// again.
Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    const Rect r = PixelRect();
    const float ppu = PixelsPerUnit();
    const float vx = (screen.x - r.x - r.w * 0.5f) / ppu;
    const float vy = (screen.y - r.y - r.h * 0.5f) / ppu;
    const float a = Roll(gameObject());
    const Vec3 eye = gameObject().Position();
    return {eye.x + vx * std::cos(a) - vy * std::sin(a), eye.y + vx * std::sin(a) + vy * std::cos(a), eye.z + screen.z};
}

Ray Camera::ScreenPointToRay(Vec2 screen) const { return Ray{ScreenToWorldPoint({screen, 0}), {0, 0, 1}}; }

Rect Camera::WorldView() const {
    const Rect r = PixelRect();
    // The extremes start inverted so that the first corner replaces them. All four corners are
    // needed because under a roll any of them may be the outermost.
    float minX = 1e30f, minY = 1e30f, maxX = -1e30f, maxY = -1e30f;
    for (Vec2 corner : {Vec2{r.x, r.y}, Vec2{r.XMax(), r.y}, Vec2{r.XMax(), r.YMax()}, Vec2{r.x, r.YMax()}}) {
        const Vec3 w = ScreenToWorldPoint({corner, 0});
        minX = std::min(minX, w.x);
        maxX = std::max(maxX, w.x);
        minY = std::min(minY, w.y);
        maxY = std::max(maxY, w.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

bool Camera::SeesLayer(const std::string& objectLayer) const {
    return cullingMask.empty() || std::find(cullingMask.begin(), cullingMask.end(), objectLayer) != cullingMask.end();
}

uint64_t Camera::LayerBits() const {
    if (cullingMask.empty()) return ~uint64_t{0};
    uint64_t bits = 0;
    // Layers numbered 64 or more are left out, since shifting a 64-bit value that far is
    // undefined. Sees checks those by name.
    for (const std::string& layer : cullingMask)
        if (const uint32_t id = LayerIndex(layer); id < 64) bits |= uint64_t{1} << id;
    return bits;
}

bool Camera::Sees(uint64_t layerBits, const Camera& camera, const GameObject& object) {
    const uint32_t id = object.LayerId();
    // layerBits must come from this same camera's LayerBits(), or low and high layer numbers would
    // be judged by different masks.
    return id < 64 ? (layerBits >> id) & 1 : camera.SeesLayer(object.Layer());
}

bool Camera::SeesDepth(float z) const {
    const float d = z - gameObject().Position().z;
    // Both ends are included. With the default planes and the camera at z -10, an object at z 0 is
    // 10 away and seen, while one at z -10 is at distance 0 and not.
    return d >= nearClipPlane && d <= farClipPlane;
}

const std::vector<Camera*>& Camera::AllCameras() {
    static std::vector<Camera*> out;
    out.clear();
    for (Camera* c : Listed())
        if (c->IsActiveAndEnabled()) out.push_back(c);
    // Depth, then creation: a total order, so an unstable sort (which allocates nothing) will do.
    std::sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) {
        return a->depth != b->depth ? a->depth < b->depth : a->sequence_ < b->sequence_;
    });
    return out;
}

Camera* Camera::Main() {
    // The first in AllCameras() order, found without refilling the list a caller may be walking.
    Camera* best = nullptr;
    for (Camera* c : Listed()) {
        if (!c->IsActiveAndEnabled() || !c->gameObject().CompareTag("MainCamera")) continue;
        // This comparison must stay in step with the sort in AllCameras, or the two would disagree
        // on which camera comes first.
        if (!best || c->depth < best->depth || (c->depth == best->depth && c->sequence_ < best->sequence_)) best = c;
    }
    return best;
}

}  // namespace engine
