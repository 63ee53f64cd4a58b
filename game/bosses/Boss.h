#pragma once
// The first boss the game had, kept for the scenes that still hold it: one object without
// weapon parts that takes the main gun's bullets itself, five health a hit, and opens the warp
// zone when its health is gone.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"

namespace mokiri {

class Boss final : public engine::Component {
public:
    static constexpr int kDamagePerBullet = 5;
    static constexpr float kHealthBarStep = 0.0125f;  // of the bar's x scale per hit
    static constexpr float kHitFlash = 0.15f;

    int availableTerrainType = -1;
    float bgMovingSpeed = 4.0f;
    int health = 400;

    /// The "BossTime" banner shows; it hides 1.5 s later and the boss comes 2.2 s later.
    void SummonBoss();
    void HideBossText();
    void ShowBoss();
    void StartLoadNewStage();

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine MatchSpeed();
    engine::Routine FlashHit();
    void Defeated();
};

}  // namespace mokiri
