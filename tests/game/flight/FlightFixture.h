#pragma once
// A minimal gameplay scene built in code: the scroll rig with the main camera and the bounds,
// the GUI camera, the plane root with its body, guns and fire points, and the managers the plane
// talks to. Pools and clips come from the repository's content.
#include <cstdlib>
#include <memory>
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
#include "engine/ui/UiSystem.h"
#include "game/flight/GameManager.h"
#include "game/flight/Interface.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"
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

    void Build() {
        using engine::GameObject;
        engine.NewEmptyScene("Woods", 1);
        rig = GameObject::Create("ScrollRig");
        rig->AddComponent<mokiri::GameManager>();
        GameObject* cameraRig = GameObject::Create("CameraRig", rig);
        GameObject* cam = GameObject::Create("Main Camera", cameraRig);
        cam->SetTag("MainCamera");
        cam->SetLocalPosition({0, 0, -10});
        camera = cam->AddComponent<engine::Camera>();
        GameObject* bounds = GameObject::Create("Bounds", rig);
        GameObject::Create("BoundUpLeft", bounds)->SetLocalPosition({-15, 18, 0});
        GameObject::Create("BoundDownRight", bounds)->SetLocalPosition({15, -18, 0});
        GameObject* gui = GameObject::Create("GUICamera");
        gui->SetLocalPosition({1000, 0, -10});
        guiCamera = gui->AddComponent<engine::Camera>();
        guiCamera->depth = 1;
        guiCamera->clear = false;

        GameObject* managers = GameObject::Create("Managers");
        popups = managers->AddComponent<mokiri::PopUpHandler>();
        hud = managers->AddComponent<mokiri::Interface>();
        managers->AddComponent<mokiri::LevelGenerator>();

        // The plane is built detached so that its components wake with the tree complete.
        auto root = GameObject::CreateDetached("PlaneHolder");
        root->SetLocalPosition({0, -12, 0});
        root->SetLayer("Player");
        root->AddComponent<engine::BoxCollider>()->size = {3, 3};
        plane = root->AddComponent<mokiri::PlaneManager>();
        auto holderOwned = GameObject::CreateDetached("PlaneBody");
        GameObject* holder = holderOwned.get();
        root->AddChild(std::move(holderOwned));
        auto bodyOwned = GameObject::CreateDetached("MokiriPlane");
        body = bodyOwned.get();
        holder->AddChild(std::move(bodyOwned));
        body->AddComponent<engine::SpriteRenderer>()->sprite = "plane/PlaneBody";
        auto hitOwned = GameObject::CreateDetached("PlaneHit");
        hitOwned->AddComponent<engine::SpriteRenderer>()->sprite = "plane/PlaneHit";
        body->AddChild(std::move(hitOwned));
        auto guns = GameObject::CreateDetached("GunsHolder");
        auto addGroups = [](GameObject& parent, const char* name, int count) {
            auto group = GameObject::CreateDetached(name);
            for (int i = 1; i <= count; ++i) {
                auto level = GameObject::CreateDetached("Level" + std::to_string(i));
                level->SetActive(false);
                group->AddChild(std::move(level));
            }
            parent.AddChild(std::move(group));
        };
        addGroups(*guns, "MainGuns", 4);
        addGroups(*guns, "WingGuns", 3);
        auto side = GameObject::CreateDetached("SideGuns");
        side->SetActive(false);
        guns->AddChild(std::move(side));
        holder->AddChild(std::move(guns));
        for (const char* name : {"Elipse", "PlaneShadow", "FirePosition", "WingFirePosition", "SideFirePosition"})
            holder->AddChild(GameObject::CreateDetached(name));
        auto damaged = GameObject::CreateDetached("DamagedPlaneLV1");
        for (int i = 0; i < 9; ++i) {
            auto effect = GameObject::CreateDetached("Effect" + std::to_string(i));
            effect->SetActive(false);
            damaged->AddChild(std::move(effect));
        }
        holder->AddChild(std::move(damaged));
        // MokiriPlane goes last so that everything it looks up on waking is there.
        mokiriPlane = body->AddComponent<mokiri::MokiriPlane>();
        engine.ActiveScene()->AddRoot(std::move(root));
        Frames(1);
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
};

}  // namespace flighttest
