#pragma once
// The render fixture plus an interface system and an overlay canvas whose units are the
// screen's pixels (reference resolution = screen size), so positions read directly.
#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/engine/render/RenderFixture.h"

namespace testing_ui {

using namespace testing_render;

struct UiFixture : RenderFixture {
    UiFixture() {
        ui = std::make_unique<engine::UiSystem>(engine, render.get());
        auto* o = engine::GameObject::Create("Canvas");
        canvas = o->AddComponent<engine::Canvas>();
        canvas->referenceResolution = {kWidth, kHeight};
    }
    ~UiFixture() { ui.reset(); }

    /// A child object with a rectangle centred at (x, y) of the canvas (origin at its centre).
    engine::GameObject* Widget(const std::string& name, engine::Vec2 centre, engine::Vec2 size,
                               engine::GameObject* parent = nullptr) {
        auto* o = engine::GameObject::Create(name, parent ? parent : &canvas->gameObject());
        auto* rt = o->AddComponent<engine::RectTransform>();
        rt->anchoredPosition = centre;
        rt->sizeDelta = size;
        return o;
    }
    engine::Image* ImageWidget(const std::string& name, engine::Vec2 centre, engine::Vec2 size, engine::Color color,
                               engine::GameObject* parent = nullptr) {
        auto* img = Widget(name, centre, size, parent)->AddComponent<engine::Image>();
        img->color = color;
        return img;
    }
    /// Canvas point (origin at the centre) as a screen pixel (origin bottom left).
    static engine::Vec2 Screen(engine::Vec2 canvasPoint) {
        return {canvasPoint.x + kWidth / 2.0f, canvasPoint.y + kHeight / 2.0f};
    }
    Rgb CanvasPixel(engine::Vec2 p) {
        const engine::Vec2 s = Screen(p);
        return Pixel(static_cast<int>(s.x), static_cast<int>(s.y));
    }

    void Press(engine::Vec2 canvasPoint) { engine.input.Feed({engine::InputEvent::Kind::Down, Screen(canvasPoint)}); }
    void Move(engine::Vec2 canvasPoint) { engine.input.Feed({engine::InputEvent::Kind::Move, Screen(canvasPoint)}); }
    void Release(engine::Vec2 canvasPoint) { engine.input.Feed({engine::InputEvent::Kind::Up, Screen(canvasPoint)}); }
    void Tap(engine::Vec2 canvasPoint) {
        Press(canvasPoint);
        Frames(1);
        Release(canvasPoint);
        Frames(1);
    }

    std::unique_ptr<engine::UiSystem> ui;
    engine::Canvas* canvas = nullptr;
};

}  // namespace testing_ui
