#pragma once
// A gun turret of an enemy that keeps its barrel (its local down axis) on the player plane,
// turning at most `speedOfRotation` degrees a frame.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class TargetPlaneOf : public engine::Component {
public:
    using Turret = typename F::Turret;
    static engine::Register<Turret> Registration(std::string_view name);

    engine::Ref<engine::GameObject> thisGun;  // its own object
    float speedOfRotation = 3.0f;             // degrees per frame

protected:
    void Awake() override;
    void Update() override;
};

class TargetPlane final : public TargetPlaneOf<MainFlight> {};

}  // namespace mokiri
