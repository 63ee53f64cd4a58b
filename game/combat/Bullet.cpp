#include "game/combat/Bullet.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/combat/ShotParts.h"
#include "game/flight/PlaneManager.h"

namespace mokiri {

namespace {
const engine::Register<Bullet> kRegister = engine::Register<Bullet>("Bullet")
                                               .Static("speed", &Bullet::speed)
                                               .Field("available", &Bullet::available)
                                               .Field("initialized", &Bullet::initialized)
                                               .Op("PlayBulletLaunchAnimation", &Bullet::PlayBulletLaunchAnimation);
}  // namespace

void Bullet::PlayBulletLaunchAnimation() {
    engine::GameObject& self = gameObject();
    shot::PlayLaunch(self.Child(0));
    shot::PlayLaunch(self.Child(1));
}

void Bullet::Update() {
    const PlaneManager* plane = PlaneManager::Instance();
    if (!plane) return;  // no playfield to fly in
    engine::GameObject& self = gameObject();

    // The launch and the first step share a frame, so a shot never sits still at the muzzle.
    if (available && initialized) {
        available = false;
        initialized = false;
        if (const engine::GameObject* fire = plane->firePosition.Get()) self.SetPosition(fire->Position());
        PlayBulletLaunchAnimation();
    }

    if (self.Position().y > plane->boundUp) {
        available = true;
        self.SetLocalPosition(shot::kParkedLocalPosition);
        shot::RestoreHitPart(self.Child(0));
        shot::RestoreHitPart(self.Child(1));
    } else if (!available) {
        self.Translate({0, static_cast<float>(speed) * engine::Time::DeltaTime(), 0}, engine::Space::Self);
    }
}

}  // namespace mokiri
