#pragma once
// A dropped star. So far: the flag of its pull towards the plane's magnet.
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"

namespace mokiri {

template <class F>
class StarDestroyerOf : public engine::Component {
public:
    using Star = typename F::Star;
    static engine::Register<Star> Registration(std::string_view name) {
        engine::Register<Star> r(name);
        r.Field("dragging", &StarDestroyerOf::dragging);
        return r;
    }

    bool dragging = false;
};

class StarDestroyer final : public StarDestroyerOf<MainFlight> {};

}  // namespace mokiri
