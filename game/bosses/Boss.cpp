/*
 * Runs a boss fight from its banner to the clearing of the terrain. SummonBoss shows the banner
 * and schedules the next steps by name; ShowBoss then activates the boss and eases the scroll
 * speed towards bgMovingSpeed. Player bullets lower health through the trigger until one finds it
 * used up and calls Defeated, which brings in the warp and schedules StartLoadNewStage. Scene
 * objects are looked up by name at each use, and a missing one does not stop the sequence.
 */
#include "game/bosses/Boss.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/log/Log.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "game/flight/GameManager.h"
#include "game/level/LevelGenerator.h"
#include "game/level/OffsetTexture.h"

namespace mokiri {

namespace {
using engine::GameObject;

const engine::Expected kPlayerBullet{engine::NameKind::Tag, "PlayerBullet"};
// Invoke runs these later by name, so each string must match an Op registered below.
const engine::ExpectedOperation<Boss> kHideBossText{"HideBossText"};
const engine::ExpectedOperation<Boss> kShowBoss{"ShowBoss"};
const engine::ExpectedOperation<Boss> kStartLoadNewStage{"StartLoadNewStage"};
constexpr float kHideBannerDelay = 1.5f, kShowBossDelay = 2.2f, kNextStageDelay = 1.0f;
constexpr float kSpeedStep = 0.2f;  // per frame
constexpr engine::Vec3 kCameraAfterBoss{0, 0, -30};

const engine::Register<Boss> kRegister = engine::Register<Boss>("Boss")
                                             .Field("availableTerrainType", &Boss::availableTerrainType)
                                             .Field("bgMovingSpeed", &Boss::bgMovingSpeed)
                                             .Field("health", &Boss::health)
                                             .Op("SummonBoss", &Boss::SummonBoss)
                                             .Op("HideBossText", &Boss::HideBossText)
                                             .Op("ShowBoss", &Boss::ShowBoss)
                                             .Op("StartLoadNewStage", &Boss::StartLoadNewStage);

// Switches only the renderer, so the object stays active; a null object or one without a renderer
// is passed over.
void ShowRenderer(GameObject* o, bool shown) {
    if (auto* r = o ? o->GetComponent<engine::Renderer>() : nullptr) r->SetEnabled(shown);
}
GameObject* CameraChild(std::string_view name) {
    engine::Camera* main = engine::Camera::Main();
    return main ? main->gameObject().Find(name) : nullptr;
}
}  // namespace

void Boss::SummonBoss() {
    ShowRenderer(engine::FindObject("BossTime"), true);
    // Both delays count from this call, so the banner is due to go 0.7 s before the boss appears.
    Invoke(kHideBossText, kHideBannerDelay);
    Invoke(kShowBoss, kShowBossDelay);
}

void Boss::HideBossText() { ShowRenderer(engine::FindObject("BossTime"), false); }

void Boss::ShowBoss() {
    if (GameObject* boss = CameraChild("BossTepach"))
        boss->SetActive(true);
    else
        engine::Log("Boss: no BossTepach under the main camera");
    StartRoutine(MatchSpeed(), "MatchSpeed");
}

engine::Routine Boss::MatchSpeed() {
    for (;;) {
        GameManager* scroll = GameManager::Instance();
        // The exact comparison can end the loop because MoveTowards stops at its target: from 1.0
        // to 1.5 the speed goes 1.2, 1.4, 1.5.
        if (!scroll || scroll->speed == bgMovingSpeed) co_return;
        co_await engine::NextFrame();
        // Fetched again because the manager may have gone during the wait; a null is left to the
        // check at the top of the loop.
        if ((scroll = GameManager::Instance()))
            scroll->speed = engine::MoveTowards(scroll->speed, bgMovingSpeed, kSpeedStep);
    }
}

void Boss::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(kPlayerBullet)) return;
    // Tested before the damage, so the bullet that brings health to zero only lowers it and the
    // next one calls Defeated.
    if (health <= 0) {
        Defeated();
        return;
    }
    health -= kDamagePerBullet;
    other.gameObject().SetActive(false);
    if (GameObject* bar = gameObject().Find("HealthBar")) {
        const engine::Vec3 s = bar->LocalScale();
        // A fixed step per hit, not a share of health, so a change to health or kDamagePerBullet
        // calls for a new step.
        bar->SetLocalScale({s.x - kHealthBarStep, s.y, s.z});
    }
    StartRoutine(FlashHit(), "FlashHit");
}

engine::Routine Boss::FlashHit() {
    GameObject* hit = gameObject().Find("BossHit");
    ShowRenderer(hit, true);
    co_await engine::Wait(kHitFlash);
    // Looked up again, since the object may have gone during the wait.
    ShowRenderer(gameObject().Find("BossHit"), false);
}

void Boss::Defeated() {
    gameObject().SetActive(false);
    ShowRenderer(CameraChild("Splendid"), true);
    engine::Camera* main = engine::Camera::Main();
    if (GameObject* warp = engine::FindObject("WarpZone"); warp && main) {
        if (auto* scroller = warp->GetComponent<OffsetTexture>()) scroller->SetEnabled(true);
        const engine::Vec3 p = warp->Position();
        warp->SetPosition({p.x, main->gameObject().Position().y, p.z});
        // Parented before the camera jumps below, so the warp is carried along with it.
        warp->SetParent(&main->gameObject());
        ShowRenderer(warp, true);
    }
    if (main) main->gameObject().SetPosition(kCameraAfterBoss);
    Invoke(kStartLoadNewStage, kNextStageDelay);
    if (GameManager* scroll = GameManager::Instance()) scroll->bossTime = false;
}

void Boss::StartLoadNewStage() {
    ShowRenderer(CameraChild("Splendid"), false);
    // Without a LevelGenerator the terrain step is skipped and only the renderer above is hidden.
    if (LevelGenerator* level = LevelGenerator::Instance()) level->DestroyTerrains();
}

}  // namespace mokiri
