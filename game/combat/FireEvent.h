#pragma once
// An enemy gun that fires when its clip says so: each `BossGunFireBullet` event launches the next
// bullet of the gun's sibling "BulletPool", from wherever that bullet was told to start.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace mokiri {

class FireEvent : public engine::Component {
public:
    engine::Ref<engine::GameObject> BossGun;  // its own object
    int bulletIndex = 0;                      // the next child of the pool

    /// A bullet still in flight is skipped; the index moves on either way.
    void BossGunFireBullet();

protected:
    void Awake() override { BossGun.Reset(&gameObject()); }
};

}  // namespace mokiri
