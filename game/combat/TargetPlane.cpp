/*
 * Turns the turret's own object a little each Update, so that its down axis closes in on the plane
 * that the family's controller stands for. With no controller the turret keeps its angle.
 */
#include "game/combat/TargetPlane.h"

#include "engine/core/GameObject.h"
#include "game/combat/Aim.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

template <class F>
engine::Register<typename F::Turret> TargetPlaneOf<F>::Registration(std::string_view name) {
    using Self = TargetPlaneOf<F>;
    engine::Register<Turret> r(name);
    r.Field("thisGun", &Self::thisGun).Field("speedOfRotation", &Self::speedOfRotation);
    return r;
}

template <class F>
void TargetPlaneOf<F>::Awake() {
    thisGun.Reset(&gameObject());
}

template <class F>
void TargetPlaneOf<F>::Update() {
    const auto* plane = F::Controller::Instance();
    if (!plane) return;
    // The step is not scaled by frame time, so the turning speed follows the frame rate.
    aim::TurnDownAxisTowards(gameObject(), plane->gameObject().Position(), speedOfRotation);
}

template class TargetPlaneOf<MainFlight>;
template class TargetPlaneOf<TutorialFlight>;

namespace {
const engine::Register<TargetPlane> kRegister = TargetPlane::Registration("TargetPlane");
}

}  // namespace mokiri
