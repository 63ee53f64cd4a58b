#pragma once
// A volley of long bullets carried by a gun. Each child is one bullet whose first child plays its
// launch clip. The bullets go one by one while the gun is still shown; then the volley lets go of
// the gun (the bullets in flight stay where they are while the gun moves on) and removes itself
// once the first bullet's flight is over.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"

namespace mokiri {

class LongBullets : public engine::Component {
public:
    static constexpr float kLinger = 0.5f;  // after the first bullet's clip, before the volley goes
    static constexpr int kGunLevelsUp = 3;  // the gun is this many levels above the volley

    float timeBetweenSpawn = 0.35f;

    engine::Routine SpawnWave();
    /// The gun still exists: the first child of the object kGunLevelsUp above the volley is shown.
    bool GunShown() const;

protected:
    void Start() override;
};

}  // namespace mokiri
