#pragma once
// A headless engine with a physics world and an empty scene, objects built in code, and a probe
// component that writes every trigger callback into one journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsWorld.h"

namespace testing_physics {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> j;
    return j;
}

/// Records "self.Enter(other)" / "self.Exit(other)" by object names; optional reactions.
class Probe : public engine::Component {
public:
    std::function<void(Probe&, engine::Collider&)> onEnter;
    std::function<void(Probe&, engine::Collider&)> onExit;
    int fixedUpdates = 0;

protected:
    void OnTriggerEnter(engine::Collider& other) override {
        Journal().push_back(gameObject().Name() + ".Enter(" + other.gameObject().Name() + ")");
        if (onEnter) onEnter(*this, other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        Journal().push_back(gameObject().Name() + ".Exit(" + other.gameObject().Name() + ")");
        if (onExit) onExit(*this, other);
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

/// Moves its object by `velocity` units per second of scaled time, as game code does.
class Mover : public engine::Component {
public:
    engine::Vec2 velocity;

protected:
    void Update() override;
};

struct PhysicsFixture {
    PhysicsFixture() {
        Journal().clear();
        engine.NewEmptyScene("Test");
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Step(1.0 / 60.0);
    }
    /// An object at (x, y) with a box collider and a probe.
    static engine::GameObject* Box(const std::string& name, float x, float y, engine::Vec2 size = {1, 1},
                                   engine::GameObject* parent = nullptr) {
        engine::GameObject* o = engine::GameObject::Create(name, parent);
        o->SetPosition({x, y, 0});
        o->AddComponent<engine::BoxCollider>()->size = size;
        o->AddComponent<Probe>();
        return o;
    }
    static engine::GameObject* Circle(const std::string& name, float x, float y, float radius) {
        engine::GameObject* o = engine::GameObject::Create(name);
        o->SetPosition({x, y, 0});
        o->AddComponent<engine::CircleCollider>()->radius = radius;
        o->AddComponent<Probe>();
        return o;
    }
    static void MoveTo(engine::GameObject* o, float x, float y) { o->SetPosition({x, y, 0}); }

    engine::Engine engine;
    engine::PhysicsWorld physics{engine};
};

using Lines = std::vector<std::string>;

}  // namespace testing_physics
