#include "game/combat/Bomb.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/render/Renderer.h"
#include "engine/time/Time.h"

namespace mokiri {

namespace {
using engine::NameKind;

const engine::Expected kEnemyBullet{NameKind::Layer, "EnemyBullet"};
const engine::Expected kMineExplosion{NameKind::Tag, "MineExplosion"};
const engine::Expected kMace{NameKind::Tag, "Mace"};
const engine::Expected kShield{NameKind::Tag, "Shield"};
// Every enemy shot that can go back to a pool takes it; hazards without one ignore it.
const engine::Expected kResetBullet{NameKind::Operation, "ResetBullet"};
const engine::ExpectedRoutine<Bomb> kShieldHit{"ShieldHit"};
const engine::ExpectedRoutine<Bomb> kShieldHitOff{"ShieldHitOff"};
const engine::ExpectedRoutine<Bomb> kActivatecCol{"ActivatecCol"};
constexpr std::string_view kShieldHitChild = "ShieldHIT";

const engine::Register<Bomb> kRegister = engine::Register<Bomb>("Bomb")
                                             .Op("ShieldHit", &Bomb::ShieldHit)
                                             .Op("ShieldHitOff", &Bomb::ShieldHitOff)
                                             .Op("ActivatecCol", &Bomb::ActivatecCol);
}  // namespace

void Bomb::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& o = other.gameObject();
    if (o.Layer() != kEnemyBullet) return;
    if (o.Tag() == kMineExplosion) {
        other.SetEnabled(false);
    } else if (o.Tag() == kMace) {
        other.SetEnabled(false);
        // Hosted by the mace's own collider, whose routines run on while it is disabled: a
        // routine dies with its host's object, and the blast is switched off 1.25 s after it
        // starts (the shield whenever it runs out), which would leave the mace harmless for good.
        other.StartRoutine(EnableAgain(engine::Ref<engine::Collider>(&other)), kActivatecCol);
    } else {
        o.SendMessage(kResetBullet);
    }
    if (gameObject().Tag() == kShield) StartRoutine(kShieldHit);
}

engine::Routine Bomb::ActivatecCol(engine::GameObject* mace) {
    return EnableAgain(engine::Ref<engine::Collider>(mace ? mace->GetComponent<engine::Collider>() : nullptr));
}

engine::Routine Bomb::EnableAgain(engine::Ref<engine::Collider> col) {
    co_await engine::Wait(kMaceOffTime);
    if (engine::Collider* c = col.Get()) c->SetEnabled(true);
}

engine::Routine Bomb::ShieldHit() {
    engine::Renderer* flash = HitFlash();
    if (!flash) co_return;
    flash->SetEnabled(true);
    co_await engine::NextFrame();
    StartRoutine(kShieldHitOff);
}

engine::Routine Bomb::ShieldHitOff() {
    co_await engine::Wait(kFlashTime);
    if (engine::Renderer* flash = HitFlash()) flash->SetEnabled(false);
}

void Bomb::OnDisable() {
    if (engine::Renderer* flash = HitFlash()) flash->SetEnabled(false);
}

engine::Renderer* Bomb::HitFlash() const {
    engine::GameObject* child = gameObject().Find(kShieldHitChild);
    return child ? child->GetComponent<engine::Renderer>() : nullptr;
}

}  // namespace mokiri
