#include "bench/woods/BossFrame.h"

#include <algorithm>
#include <string>
#include <vector>

#include "bench/woods/Barrage.h"
#include "bench/woods/Figures.h"
#include "bench/woods/OneCore.h"
#include "bench/woods/WoodsStack.h"
#include "engine/physics/Collider.h"
#include "game/bosses/BossPlane.h"
#include "game/bosses/parts/BossPart.h"
#include "game/flight/MokiriPlane.h"
#include "game/flight/PlaneManager.h"
#include "game/level/LevelGenerator.h"

namespace benchwoods {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kBullets = 300;
constexpr int kBossLevel = 3;
constexpr int kStage = 13;
// A fight the plane cannot end in this long is reported as such, not waited for.
constexpr int kMaxFightFrames = 3 * 60 * 60;
// The stage's chain up to its boss takes a few minutes; the banner to the boss's call, seconds.
constexpr int kMaxFlightFrames = 8 * 60 * 60;
constexpr int kCallBy = 40 * 60;

struct Fight {
    // Frame times: before the plane may shoot again, while the main gun is not awake (the waves,
    // the boss's end), while it is.
    std::vector<double> arrival, waves, mainGun;
    long allocations = 0;  // over the waves' and the main gun's frames
    int frames = 0;        // from the call to the cleared stage
    double seconds = 0;
    bool cleared = false;
};

using Part = mokiri::BossPartOf<mokiri::MainFlight>;

bool Awake(const engine::GameObject* part) {
    const engine::Collider* c = part ? part->GetComponent<engine::Collider>() : nullptr;
    return c && c->Enabled();
}

// How long each part fires before it is shot down: the fight's script, the same every run
// (the plane's own shots are left to hit what they hit).
constexpr int kPartFrames = 8 * 60, kMainGunFrames = 20 * 60;

/// Destroys each part that has been awake for its time.
void ShootDown(const mokiri::BossPlane& boss, const engine::GameObject* mainGun, int frame, std::vector<int>& wokeAt) {
    const auto& parts = boss.ActiveParts();
    wokeAt.resize(parts.size(), -1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        engine::GameObject* o = parts[i].Get();
        auto* part = o ? o->GetComponent<Part>() : nullptr;
        if (!part || part->Destroyed() || !Awake(o)) continue;
        if (wokeAt[i] < 0) wokeAt[i] = frame;
        if (frame - wokeAt[i] >= (o == mainGun ? kMainGunFrames : kPartFrames)) part->TakeDamage(part->health);
    }
}

/// Calls the stage's boss as its banner does and flies until the stage is cleared, each part shot
/// down after its time; `barrage`, when given, keeps its shots in flight between frames.
Fight FlyFight(Barrage* barrage, Stack& stack) {
    Fight out;
    auto* level = mokiri::LevelGenerator::Instance();
    if (!level || !level->currentBoss.Get()) return out;
    auto* boss = level->currentBoss.Get()->GetComponent<mokiri::BossPlane>();
    if (!boss) return out;
    auto* plane = mokiri::PlaneManager::Instance();
    // The stage flown up to its boss time summons the boss itself; else it is summoned here.
    if (!plane || !plane->bossTimePart) level->SummonBoss();
    const engine::GameObject* mainGun = nullptr;
    out.arrival.reserve(600);
    out.waves.reserve(kMaxFightFrames);
    out.mainGun.reserve(kMaxFightFrames);
    std::vector<int> wokeAt;
    while (out.frames < kMaxFightFrames && !level->stageCleared) {
        // The boss comes when its dialogue has been read; a flight that never got there calls it.
        if (out.frames == kCallBy && !boss->gameObject().ActiveSelf()) level->CallBoss();
        ShootDown(*boss, mainGun, out.frames, wokeAt);
        // The plane stays alive, so that the fight is the one the guns make.
        mokiri::MokiriPlane::health = std::max(mokiri::MokiriPlane::health, 1 << 20);
        if (barrage) barrage->Fire();
        const bool fighting = boss->bossCanMove && plane && !plane->bossTimePart;
        if (!mainGun && !boss->ActiveParts().empty()) mainGun = boss->ActiveParts().back().Get();
        const bool gunAwake = Awake(mainGun);
        const long a0 = Allocations();
        const auto t0 = Clock::now();
        stack.Steer();
        const double t = Seconds(t0);
        out.seconds += t;
        ++out.frames;
        if (!fighting)
            out.arrival.push_back(t);
        else {
            (gunAwake ? out.mainGun : out.waves).push_back(t);
            out.allocations += Allocations() - a0;
        }
    }
    out.cleared = level->stageCleared;
    return out;
}

/// Stage 13 flown from its start to its boss time (the banner), as a player flies it.
void Prepare(Stack& stack) {
    mokiri::LevelGenerator::currentStage = kStage;
    mokiri::LevelGenerator::currentBossPlaneLevel = kBossLevel;
    stack.Load("Woods");
    stack.StartFlight();
    auto* plane = mokiri::PlaneManager::Instance();
    for (int i = 0; i < kMaxFlightFrames && plane && !plane->bossTimePart; ++i) {
        mokiri::MokiriPlane::health = std::max(mokiri::MokiriPlane::health, 1 << 20);
        stack.Steer();
    }
}

}  // namespace

void BossFight() {
    PinToOneCore();
    {
        Stack stack(false);
        Prepare(stack);
        const Fight f = FlyFight(nullptr, stack);
        Figure("boss fight (stage 13, level 3): length", f.frames * kFrame, "s");
        Figure("boss fight (stage 13, level 3): ended in a cleared stage", f.cleared ? 1 : 0, "yes", Goal::AtLeast, 1);
        Figure("boss fight headless, whole: times real time (one core)",
               f.seconds > 0 ? f.frames * kFrame / f.seconds : -1, "x", Goal::AtLeast, 500);
    }
    {
        Stack stack(false);
        Prepare(stack);
        Barrage barrage(kBullets);
        const Fight f = FlyFight(&barrage, stack);
        std::vector<double> fight = f.waves;
        fight.insert(fight.end(), f.mainGun.begin(), f.mainGun.end());
        const Percentiles p(fight), gun(f.mainGun);
        Figure("boss fight frame under 300 bullets: frames measured", static_cast<double>(fight.size()), "frames");
        Figure("boss fight frame under 300 bullets: main gun's frames", static_cast<double>(f.mainGun.size()),
               "frames");
        Figure("boss fight frame under 300 bullets, simulation p50 (one core)", p.p50 * 1e3, "ms");
        Figure("boss fight frame under 300 bullets, simulation p99 (one core)", fight.empty() ? -1 : p.p99 * 1e3, "ms",
               Goal::AtMost, 0.5);
        Figure("boss fight frame, main gun firing, simulation p99 (one core)", f.mainGun.empty() ? -1 : gun.p99 * 1e3,
               "ms", Goal::AtMost, 0.5);
        Figure("boss fight frame under 300 bullets: allocations a frame",
               fight.empty() ? -1 : static_cast<double>(f.allocations) / static_cast<double>(fight.size()), "allocs",
               Goal::AtMost, 0);
    }
    UnpinAll();
}

}  // namespace benchwoods
