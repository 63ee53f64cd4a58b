#pragma once
// Enemy shots of the scene's own kinds, kept in flight for the hard frames of bench_woods.
#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/render/Camera.h"
#include "game/combat/EnemyBullet.h"

namespace benchwoods {

inline float CameraY() {
    const engine::Camera* camera = engine::Camera::Main();
    return camera ? camera->gameObject().Position().y : 0;
}

/// `count` bullets, launched at rest points across the upper screen as units would fire them,
/// and launched again as soon as they are back in their pool.
struct Barrage {
    explicit Barrage(int count) {
        engine::GameObject* pool = engine::GameObject::Create("BenchBullets");
        pool->SetPosition({-60, 0, 0});
        for (int i = 0; i < count; ++i)
            if (engine::GameObject* b = engine::Spawn(i % 3 == 2 ? "Enemies/EnemyBulletAimed" : "Enemies/EnemyBullet",
                                                      pool))
                if (auto* bullet = b->GetComponent<mokiri::EnemyBullet>()) bullets.push_back(bullet);
    }
    void Fire() {
        const float top = CameraY();
        for (mokiri::EnemyBullet* b : bullets) {
            if (!b->available || b->initialized) continue;
            b->enemyPosition = {random.Range(-11.0f, 11.0f), top + random.Range(0.0f, 20.0f), 0};
            b->initialized = true;
        }
    }
    int InFlight() const {
        return static_cast<int>(std::count_if(bullets.begin(), bullets.end(), [](auto* b) { return !b->available; }));
    }
    std::vector<mokiri::EnemyBullet*> bullets;
    engine::Random random{3};
};

}  // namespace benchwoods
