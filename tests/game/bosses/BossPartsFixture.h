#pragma once
// Weapon parts built in code on a boss of the boss fixture: each part under a holder of its own
// (the parent its death hides), its row's art as plain sprites beside it on the boss body, so
// that what a hit or a death shows can be read afterwards, and a pool with one resting shot.
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossStars.h"
#include "game/bosses/parts/SmallWingTurretBullet.h"
#include "game/combat/EnemyDamage.h"
#include "tests/game/bosses/BossFixture.h"

namespace bosstest {

struct BossPartsFixture : BossFixture {
    static constexpr float kBossAbove = 10;  // the boss's height over the camera

    BossPartsFixture() {
        stars = GameObject::Create("BossStars")->AddComponent<mokiri::BossStars>();
        Frames(1);
    }

    /// A boss of kind T at `bossLevel`, `add(body, boss)` putting its parts on the detached body;
    /// everything started (the boss first, as in a boss template).
    template <class T, class Add>
    T* Boss(int bossLevel, Add add) {
        T* boss = MakeBoss<T>(bossLevel, 0, [&](T& b) {
            b.gameObject().SetPosition({0, camera->gameObject().Position().y + kBossAbove, 0});
            add(*b.gameObject().Child(0), b);
        });
        Frames(1);
        return boss;
    }

    /// Part P on `body` of `boss`, with its row's art and, for turrets, a barrel and a pool.
    template <class P, class B>
    static P* Part(GameObject& body, B& boss, const std::string& name, float x = 0) {
        GameObject* holder = body.AddChild(GameObject::CreateDetached(name + "Holder"));
        holder->SetLocalPosition({x, 0, 0});
        GameObject* o = holder->AddChild(GameObject::CreateDetached(name));
        o->SetLayer("EnemyPlane");
        o->AddComponent<engine::BoxCollider>()->size = {1, 1};
        P* part = o->template AddComponent<P>();
        part->boss.Reset(&boss);
        part->wholeParent.Reset(holder);
        for (mokiri::parts::Art a : part->Member().art) {
            const std::string artName(mokiri::parts::kArtNames[static_cast<std::size_t>(a)]);
            GameObject* art = body.AddChild(GameObject::CreateDetached(name + "." + artName));
            auto* sprite = art->AddComponent<engine::SpriteRenderer>();
            const bool damage = artName.find("amaged") != std::string::npos || artName == "explosion";
            sprite->SetEnabled(!damage && artName.find("Hit") == std::string::npos);
            art->SetActive(!damage);
            part->art[static_cast<std::size_t>(a)].Reset(art);
        }
        if constexpr (requires { part->turretGun; }) {
            part->turretGun.Reset(o->AddChild(GameObject::CreateDetached("Gun")));
            GameObject* pool = body.AddChild(GameObject::CreateDetached(name + "Pool"));
            pool->SetActive(false);
            GameObject* shot = pool->AddChild(GameObject::CreateDetached("Shot"));
            shot->AddComponent<mokiri::SmallWingTurretBullet>();
            shot->AddComponent<mokiri::EnemyDamage>();
            part->bulletPool.Reset(pool);
        }
        return part;
    }

    /// A bare collider with a tag, as a shot or a weapon of the plane is, at `at`.
    static GameObject* Toucher(const std::string& tag, engine::Vec3 at) {
        GameObject* o = GameObject::Create(tag + "Toucher");
        o->SetTag(tag);
        o->SetLayer("PlayerBullet");
        o->SetPosition(at);
        o->AddComponent<engine::BoxCollider>()->size = {0.4f, 0.4f};
        return o;
    }

    static GameObject* ArtOf(const mokiri::BossPartOf<mokiri::MainFlight>& part, mokiri::parts::Art a) {
        return part.ArtObject(a);
    }
    static bool RendererOn(GameObject* o) { return o->GetComponent<engine::SpriteRenderer>()->Enabled(); }

    /// The live shots in the scene (copies of the pools' templates), oldest first.
    std::vector<mokiri::SmallWingTurretBullet*> Shots() const {
        std::vector<mokiri::SmallWingTurretBullet*> shots;
        const engine::Scene* scene = engine.ActiveScene();
        for (std::size_t i = 0; i < scene->RootCount(); ++i) {
            const GameObject* o = scene->Root(i);
            if (o->Destroying()) continue;
            if (auto* shot = o->GetComponent<mokiri::SmallWingTurretBullet>()) shots.push_back(shot);
        }
        return shots;
    }

    mokiri::BossStars* stars = nullptr;
};

}  // namespace bosstest
