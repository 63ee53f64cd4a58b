#pragma once
// Sits inside a boss, below its root, and receives the animation events of the boss body's
// clips: the first wave and the boss music when the arrival is done, the plane's engine sounds,
// and the tutorial teacher's bubble.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class BossReadyOf : public engine::Component {
public:
    using Receiver = typename F::BossReady;
    static engine::Register<Receiver> Registration(std::string_view name);

    /// The boss root starts its first wave ("FireAway"); cue Play_BossMusic.
    void Ready();
    // Only when the boss root's name contains "Plane": the plane's own sounds.
    void BossPlaneArrival();
    void BossPlaneMovement();
    void StopPlaneMovementSound();
    /// "BossDialogHolder/AnimationHolder" plays "DialogArrivalSenseiShop"; cue Play_DialogPopupArrival.
    void SenseiExplanation();

private:
    bool OnPlane() const;
};

class BossReady final : public BossReadyOf<MainFlight> {};

}  // namespace mokiri
