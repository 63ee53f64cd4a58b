#pragma once
// An engine with an empty scene drawing offscreen (the engine's compositor on a surface, or a
// backend the test made) at a small portrait size, and a content folder of tiny fixture sprites
// written for the run.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlBackend.h"

namespace testing_render {

/// A square SVG of one colour, 64 px nominal (one world unit).
inline std::string SolidSvg(const std::string& fill) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
           "<rect x=\"0\" y=\"0\" width=\"64\" height=\"64\" fill=\"" +
           fill + "\"/></svg>";
}

/// A content folder with sprites/red, green, blue, white, and split (red top half, blue bottom).
inline std::filesystem::path FixtureContent() {
    static const std::filesystem::path root = [] {
        auto dir = std::filesystem::temp_directory_path() / ("mokiri-render-fixture-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "sprites" / "fx");
        auto write = [&](const std::string& name, const std::string& text) {
            std::ofstream(dir / "sprites" / name) << text;
        };
        write("red.svg", SolidSvg("#ff0000"));
        write("green.svg", SolidSvg("#00ff00"));
        write("blue.svg", SolidSvg("#0000ff"));
        write("white.svg", SolidSvg("#ffffff"));
        write(
            "fx/wide.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"128\" height=\"32\"><rect width=\"128\" height=\"32\" fill=\"#fff\"/></svg>");
        write("split.svg",
              "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
              "<rect x=\"0\" y=\"0\" width=\"64\" height=\"32\" fill=\"#ff0000\"/>"
              "<rect x=\"0\" y=\"32\" width=\"64\" height=\"32\" fill=\"#0000ff\"/></svg>");
        return dir;
    }();
    return root;
}

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << "," << c.g << "," << c.b << ")";
}
inline constexpr Rgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kBlack{0, 0, 0};

/// 180 x 320 pixels: with the art's camera (half-height 20) one world unit is 8 pixels.
struct RenderFixture {
    static constexpr int kWidth = 180, kHeight = 320;

    /// Draws into `own` when given (its playfield kWidth x kHeight), else offscreen.
    explicit RenderFixture(std::unique_ptr<engine::SdlBackend> own = nullptr) {
        engine.NewEmptyScene("Test");
        engine.input.SetScreenSize({kWidth, kHeight});
        engine::LayerRules layers;
        layers.sortingLayers = {"default", "ground", "plane", "hud", "popups"};
        engine.SetLayers(layers);
        std::string error;
        backend = own ? std::move(own) : engine::SdlBackend::CreateOffscreen(kWidth, kHeight, error);
        EXPECT_TRUE(backend) << error;
        render = std::make_unique<engine::RenderSystem>(engine, *backend, FixtureContent());
    }
    ~RenderFixture() { render.reset(); }

    /// A black-clearing camera at the origin looking along +z from z = -10.
    engine::Camera* MakeCamera(const std::string& name = "Main Camera", float halfHeight = 20) {
        auto* object = engine::GameObject::Create(name);
        object->SetPosition({0, 0, -10});
        object->SetTag("MainCamera");
        auto* camera = object->AddComponent<engine::Camera>();
        camera->orthographicSize = halfHeight;
        camera->backgroundColor = engine::Color::Black();
        return camera;
    }

    engine::SpriteRenderer* MakeSprite(const std::string& sprite, engine::Vec3 at, engine::Vec2 size = {2, 2}) {
        auto* object = engine::GameObject::Create(sprite);
        object->SetPosition(at);
        auto* r = object->AddComponent<engine::SpriteRenderer>();
        r->SetSprite(sprite);
        r->size = size;
        return r;
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }

    /// The colour at a pixel, origin bottom left like the engine's screen.
    Rgb Pixel(int x, int y) {
        SDL_Color c{};
        EXPECT_TRUE(backend->ReadPixel(x, kHeight - 1 - y, c)) << "pixel " << x << "," << y;
        return {c.r, c.g, c.b};
    }
    /// The colour where a world point shows, through `camera`.
    Rgb PixelAt(const engine::Camera& camera, engine::Vec3 world) {
        const engine::Vec3 s = camera.WorldToScreenPoint(world);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    engine::Engine engine;
    std::unique_ptr<engine::SdlBackend> backend;
    std::unique_ptr<engine::RenderSystem> render;
};

}  // namespace testing_render
