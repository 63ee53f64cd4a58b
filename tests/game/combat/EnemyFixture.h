#pragma once
// A stage's flight (the plane rig, the HUD, the managers) with the shared enemy bullet pool, and
// helpers that place ground units from their templates relative to the main camera.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/combat/Enemy.h"
#include "tests/game/flight/FlightFixture.h"

namespace testing_combat {

struct EnemyFixture : flighttest::FlightFixture {
    EnemyFixture() { pool = Load("Enemies/EnemyBulletPool"); }

    float CameraY() const { return camera->gameObject().Position().y; }

    /// A unit from `Enemies/Ground/NAME`, `dy` above the camera's height, started.
    engine::GameObject* Unit(const std::string& name, float x = 0, float dy = 0) {
        engine::GameObject* unit = Load("Enemies/Ground/" + name);
        unit->SetPosition({x, CameraY() + dy, 0});
        Frames(1);
        return unit;
    }
    static mokiri::Enemy* EnemyIn(engine::GameObject* unit) {
        return unit->Find("Unit/Body")->GetComponent<mokiri::Enemy>();
    }

    /// A bare collider with a tag and a layer at `at`, as a shot or a weapon of the plane is.
    engine::GameObject* Toucher(const std::string& tag, engine::Vec3 at, const std::string& layer = "PlayerBullet") {
        engine::GameObject* o = engine::GameObject::Create(tag + "Toucher");
        o->SetTag(tag);
        o->SetLayer(layer);
        o->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f};
        return o;
    }

    /// Scene roots of that name (stars, power-ups).
    int Roots(std::string_view prefix) const {
        int n = 0;
        const engine::Scene* scene = engine.ActiveScene();
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            const engine::GameObject* o = scene->Root(i);
            if (!o->Destroying() && o->Name().starts_with(prefix)) ++n;
        }
        return n;
    }

    engine::GameObject* pool = nullptr;
};

}  // namespace testing_combat
