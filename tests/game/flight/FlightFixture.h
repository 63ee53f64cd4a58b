#pragma once
// A gameplay scene made of the stage scenes' own templates: the GUI camera with the HUD, and the
// scroll rig with the main camera, the bounds and the whole plane; the managers the plane talks
// to are added in code. Pools, clips and sprites come from the repository's content.
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/anim/AnimationSystem.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/log/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/prefs/Prefs.h"
#include "engine/reflect/ProgramRun.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "game/flight/GameManager.h"
#include "game/flight/Interface.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"
#include "game/meta/Menu.h"
#include "game/meta/PopUpHandler.h"

namespace flighttest {

inline std::filesystem::path ContentRoot() {
    const char* root = std::getenv("MOKIRI_CONTENT");
    return root ? root : MOKIRI_SOURCE_DIR "/content";
}

struct FlightFixture {
    static constexpr float kWidth = 540, kHeight = 960;

    explicit FlightFixture(bool startScene = true) {
        engine::ProgramRun::Reset();
        engine::Random::Game().Seed(7);
        engine::Logger::Get().Clear();
        engine::Prefs::SetCurrent(prefs.get());
        engine.SetContent(&content);
        engine.input.SetScreenSize({kWidth, kHeight});
        if (startScene) Build();
    }
    ~FlightFixture() { engine::Prefs::SetCurrent(nullptr); }

    /// With `panels`, the stage scenes' popup canvas and pause menu carry the popups; without,
    /// a bare popup controller is added in code.
    void Build(bool panels = false) {
        using engine::GameObject;
        engine.NewEmptyScene("Woods", 1);
        GameObject* managers = GameObject::Create("Managers");
        if (!panels) popups = managers->AddComponent<mokiri::PopUpHandler>();
        managers->AddComponent<mokiri::LevelGenerator>();
        // The stage scenes' own templates: the GUI camera with the HUD first, so that the plane
        // finds both as it wakes.
        GameObject* gui = Load("Hud/GUICamera");
        guiCamera = gui->GetComponent<engine::Camera>();
        hud = gui->GetComponent<mokiri::Interface>();
        rig = Load("Flight/ScrollRig");
        camera = rig->Find("CameraRig/Main Camera")->GetComponent<engine::Camera>();
        plane = rig->Find("PlaneHolder")->GetComponent<mokiri::PlaneManager>();
        body = rig->Find("PlaneHolder/PlaneBody/MokiriPlane");
        mokiriPlane = body->GetComponent<mokiri::MokiriPlane>();
        if (panels) BuildPanels();
        Frames(1);
    }

    void BuildPanels() {
        engine::GameObject* pause = Load("Menus/PauseMenu");
        if (auto* texts = pause->Find("Menu/MenuTexts")) texts->GetComponent<engine::Canvas>()->camera.Reset(guiCamera);
        canvas = Load("Menus/Canvas");
        canvas->GetComponent<engine::Canvas>()->camera.Reset(guiCamera);
        popups = canvas->GetComponent<mokiri::PopUpHandler>();
        popups->pauseMenu.Reset(pause->Find("Menu")->GetComponent<mokiri::Menu>());
        hud->slowTimeScreen.Reset(canvas->Find("SlowTimeScreen"));
    }

    /// A live copy of a content template as a root of the scene; throws (failing the test) when
    /// the template does not load.
    engine::GameObject* Load(const std::string& resourcePath) {
        std::string error;
        std::unique_ptr<engine::GameObject> object = content.Instantiate(resourcePath, error);
        if (!object) throw std::runtime_error(resourcePath + ": " + error);
        return engine.ActiveScene()->AddRoot(std::move(object));
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    // Pointer at a fraction of the screen, y from the top as a player reads it.
    static engine::Vec2 At(float fx, float fyFromTop) { return {fx * kWidth, (1 - fyFromTop) * kHeight}; }
    void Down(engine::Vec2 p) { engine.input.Feed({engine::InputEvent::Kind::Down, p}); }
    void Move(engine::Vec2 p) { engine.input.Feed({engine::InputEvent::Kind::Move, p}); }
    void Up(engine::Vec2 p) { engine.input.Feed({engine::InputEvent::Kind::Up, p}); }
    void Back() { engine.input.Feed({engine::InputEvent::Kind::Back, {}}); }

    /// The flight running, as after a touch on the start circle, past the first half second.
    void Fly() {
        plane->StartPlaying();
        Frames(31);
    }

    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::InMemory();
    engine::ContentLibrary content{ContentRoot()};
    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
    engine::AnimationSystem animation{engine, ContentRoot()};
    engine::HeadlessBackend backend;
    engine::RenderSystem render{engine, backend, ContentRoot()};
    engine::UiSystem ui{engine, &render};
    engine::GameObject* rig = nullptr;
    engine::GameObject* body = nullptr;
    engine::Camera* camera = nullptr;
    engine::Camera* guiCamera = nullptr;
    mokiri::PlaneManager* plane = nullptr;
    mokiri::MokiriPlane* mokiriPlane = nullptr;
    mokiri::PopUpHandler* popups = nullptr;
    mokiri::Interface* hud = nullptr;
    engine::GameObject* canvas = nullptr;  // the popups' canvas, when built with panels
};

}  // namespace flighttest
