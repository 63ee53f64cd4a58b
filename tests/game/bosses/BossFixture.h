#pragma once
// A boss of any kind built in code inside the flight fixture: its root with the controller, the
// animated body as first child, and a row of probe parts (each a disabled trigger that counts
// the "FireAway" it is sent), with the HUD's health bar and the sound manager beside it.
#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "../flight/FlightFixture.h"
#include "engine/anim/Animation.h"
#include "engine/audio/AudioSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/BossShip.h"
#include "game/bosses/BossTank.h"
#include "game/services/SoundManager.h"

namespace bosstest {

using engine::GameObject;

/// A weapon part that only counts being woken, and notes the boss health it would copy as it starts.
struct ProbePart final : engine::Component {
    int fireAway = 0;
    int mainGunHealthAtStart = -1;
    void FireAway() { ++fireAway; }
    void Start() override {
        if (auto* boss = mokiri::MainFlight::Boss::Of(gameObject())) mainGunHealthAtStart = boss->mainGunHealth;
    }
};
inline const engine::Register<ProbePart> kProbePart =
    engine::Register<ProbePart>("BossTestProbePart").Op("FireAway", &ProbePart::FireAway);

template <class T>
std::string HolderName() {
    if constexpr (std::is_same_v<T, mokiri::BossPlane>) return "BossPlaneHOLDER";
    if constexpr (std::is_same_v<T, mokiri::BossShip>) return "BossShipHOLDER";
    return "BossTankHOLDER";
}

struct BossFixture : flighttest::FlightFixture {
    BossFixture() {
        Load("Services/SoundManager");
        GameObject* bar = GameObject::Create("BossHealthBar");
        healthBar = bar->AddComponent<engine::Image>();
        Frames(1);
    }

    /// A detached boss of kind T with `parts` probe parts listed for its boss level; `setUp`
    /// configures it before it goes live (its Start runs on the next frame).
    template <class T, class SetUp>
    T* MakeBoss(int bossLevel, int parts, SetUp setUp) {
        std::unique_ptr<GameObject> root = GameObject::CreateDetached(HolderName<T>());
        auto* boss = root->AddComponent<T>();
        boss->bossLevel = bossLevel;
        GameObject* bossBody = root->AddChild(GameObject::CreateDetached("AnimationHolder"));
        bossBody->AddComponent<engine::Animation>()->playAutomatically = false;
        std::vector<engine::Ref<GameObject>> list;
        probes.clear();
        for (int i = 0; i < parts; ++i) {
            GameObject* part = bossBody->AddChild(GameObject::CreateDetached("Part" + std::to_string(i)));
            part->AddComponent<engine::BoxCollider>()->SetEnabled(false);
            probes.push_back(part->AddComponent<ProbePart>());
            list.emplace_back(part);
        }
        (bossLevel == 1 ? boss->TurretsLevel1 : bossLevel == 2 ? boss->TurretsLevel2 : boss->TurretsLevel3) = list;
        setUp(*boss);
        bossObject = engine.ActiveScene()->AddRoot(std::move(root));
        return boss;
    }
    template <class T>
    T* MakeBoss(int bossLevel = 1, int parts = 0) {
        return MakeBoss<T>(bossLevel, parts, [](T&) {});
    }

    std::vector<int> Woken() const {
        std::vector<int> woken;
        for (std::size_t i = 0; i < probes.size(); ++i) {
            const bool enabled = probes[i]->gameObject().GetComponent<engine::BoxCollider>()->Enabled();
            if (probes[i]->fireAway > 0 && enabled) woken.push_back(static_cast<int>(i));
        }
        return woken;
    }
    int Cues(std::string_view cue) const {
        const auto& record = mokiri::SoundManager::Record();
        return static_cast<int>(std::count_if(record.begin(), record.end(), [&](auto& p) { return p.cue == cue; }));
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    engine::AudioSystem audio{engine, flighttest::ContentRoot()};
    engine::Image* healthBar = nullptr;
    GameObject* bossObject = nullptr;
    std::vector<ProbePart*> probes;
};

}  // namespace bosstest
