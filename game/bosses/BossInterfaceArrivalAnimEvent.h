#pragma once
// Receiver of the boss banner's animation events that bring in the boss's HUD and its sound.
#include "engine/core/Component.h"

namespace mokiri {

class BossInterfaceArrivalAnimEvent : public engine::Component {
public:
    /// The boss HUD ("BossHealthArmorScoreHolder/AnimationHolder") plays its default clip.
    void BossInterfaceShow();
    /// Cue Play_BossTime (gated like every cue by its clip and the sound switch).
    void BossTimeSound();
};

}  // namespace mokiri
