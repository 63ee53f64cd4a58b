// Screen and world conversions of the orthographic camera (headless: no pixels needed).
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

using engine::Vec2;
using engine::Vec3;

namespace {
// A 9:16 screen and a camera away from the origin, so a conversion that forgets the camera's
// position gives a wrong answer. The scene owns the camera; the pointer is good as long as
// `engine` lives.
struct CameraFixture {
    CameraFixture() {
        engine.NewEmptyScene("Test");
        engine.input.SetScreenSize({540, 960});
        auto* o = engine::GameObject::Create("Main Camera");
        o->SetPosition({3, 7, -50});
        o->SetTag("MainCamera");
        camera = o->AddComponent<engine::Camera>();
    }
    engine::Engine engine;
    engine::Camera* camera = nullptr;
};

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}
}  // namespace

// The fixture leaves the orthographic size alone, so this checks the default: 40 units tall, and
// 40 x 540 / 960 = 22.5 wide, or 24 pixels a unit.
TEST(Camera, ArtScaleViewIsFortyUnitsTallAndNineBySixteen) {
    CameraFixture f;
    EXPECT_FLOAT_EQ(f.camera->Aspect(), 540.0f / 960.0f);
    const engine::Rect view = f.camera->WorldView();
    EXPECT_NEAR(view.h, 40, 1e-3);
    EXPECT_NEAR(view.w, 22.5, 1e-3);
    ExpectNear(f.camera->ScreenToWorldPoint({270, 480, 0}), {3, 7, -50});             // centre of the screen
    ExpectNear(f.camera->ScreenToWorldPoint({0, 0, 10}), {3 - 11.25f, 7 - 20, -40});  // bottom left, 10 ahead
    EXPECT_EQ(engine::Camera::Main(), f.camera);
}

TEST(Camera, ScreenWorldRoundTripWithViewportAndRoll) {
    CameraFixture f;
    struct Setup {
        engine::Rect viewport;
        float roll;
        float halfHeight;
    };
    // The full screen, an inset viewport, a roll, and a quarter turn in a half-width viewport, so
    // errors in offset, aspect and rotation cannot hide behind each other.
    const Setup setups[] = {{{0, 0, 1, 1}, 0, 20},
                            {{0.25f, 0.1f, 0.5f, 0.5f}, 0, 5},
                            {{0, 0, 1, 1}, 30, 20},
                            {{0.5f, 0, 0.5f, 1}, -90, 12}};
    // Some points lie outside the view, such as x = -10 when the full view starts at -8.25; the
    // conversions must carry on past the edges instead of clamping.
    const Vec3 points[] = {{0, 0, 0}, {3, 7, -45}, {-10, 25, 3}, {14.5f, -8.25f, 100}};
    for (const Setup& s : setups) {
        f.camera->viewport = s.viewport;
        f.camera->orthographicSize = s.halfHeight;
        f.camera->gameObject().SetEulerAngles({0, 0, s.roll});
        for (Vec3 p : points) {
            const Vec3 screen = f.camera->WorldToScreenPoint(p);
            // Roll turns about z and leaves depth alone: the camera is at z = -50, so a point at z
            // = -45 is 5 ahead under each setup.
            EXPECT_NEAR(screen.z, p.z + 50, 1e-3);  // distance in front of the camera
            ExpectNear(f.camera->ScreenToWorldPoint(screen), p);
        }
        // The viewport's centre shows the camera's position.
        const engine::Rect px = f.camera->PixelRect();
        // This point is straight ahead of the camera, so roll does not move it. For the inset
        // viewport the centre is x = 135 + 270 / 2 = 270 and y = 96 + 480 / 2 = 336.
        const Vec3 centre = f.camera->WorldToScreenPoint({3, 7, 0});
        EXPECT_NEAR(centre.x, px.x + px.w / 2, 1e-3);
        EXPECT_NEAR(centre.y, px.y + px.h / 2, 1e-3);
    }
}

TEST(Camera, RayStartsOnTheCameraPlaneAndRunsAlongZ) {
    CameraFixture f;
    // The top right corner: half the view's width and height away from the camera's position.
    const engine::Ray ray = f.camera->ScreenPointToRay({540, 960});
    ExpectNear(ray.origin, {3 + 11.25f, 7 + 20, -50});
    ExpectNear(ray.direction, {0, 0, 1});
    ExpectNear(ray.GetPoint(35), {3 + 11.25f, 7 + 20, -15});
}

TEST(Camera, AllCamerasAreEnabledOnesByDepth) {
    CameraFixture f;
    auto* gui = engine::GameObject::Create("GUICamera")->AddComponent<engine::Camera>();
    auto* back = engine::GameObject::Create("Back")->AddComponent<engine::Camera>();
    gui->depth = 5;
    back->depth = -1;
    EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{back, f.camera, gui}));
    // Two separate ways to drop out of the list: a disabled component, and an enabled one on an
    // inactive object.
    back->SetEnabled(false);
    gui->gameObject().SetActive(false);
    EXPECT_EQ(engine::Camera::AllCameras(), (std::vector<engine::Camera*>{f.camera}));
}
