#pragma once
// The scroll rig: it climbs along its own up axis while the flight runs, carrying the camera rig,
// the playfield bounds and everything that must stay on screen.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class GameManagerOf : public engine::Component {
public:
    using Scroll = typename F::Scroll;

    static inline bool canMove = false;
    static Scroll* Instance();
    static engine::Register<Scroll> Registration(std::string_view name);

    float speed = 4.0f;  // units per second; lowered and raised by the death, revival and bosses
    bool bossTime = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

class GameManager final : public GameManagerOf<MainFlight> {};

}  // namespace mokiri
