#pragma once
// A dropped star's collider, two levels below the spawned copy's root. The plane's magnet field
// pulls the star: its parent flies towards the plane, keeping its own depth, until the plane
// collects it and clears `dragging`. A star the view has left behind removes its whole copy.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class StarDestroyerOf : public engine::Component {
public:
    using Star = typename F::Star;
    static engine::Register<Star> Registration(std::string_view name);

    static constexpr float kDragSpeed = 25;     // units per second of scaled time
    static constexpr float kBehindCamera = 12;  // units below the camera's height

    bool dragging = false;

    engine::Routine MagnetDrag();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnBecameInvisible() override;
};

class StarDestroyer final : public StarDestroyerOf<MainFlight> {};

}  // namespace mokiri
