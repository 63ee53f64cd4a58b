/*
 * Lets a magnet pull a star towards the plane, and removes stars that have dropped out of view
 * well below the camera. This component sits below the object that moves: the drag shifts its
 * parent, while removal destroys the parent's parent.
 */
#include "game/combat/StarDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

namespace {
const engine::Expected kMagnet{engine::NameKind::Tag, "Magnet"};
}

template <class F>
engine::Register<typename F::Star> StarDestroyerOf<F>::Registration(std::string_view name) {
    using Self = StarDestroyerOf<F>;
    engine::Register<Star> r(name);
    r.Field("dragging", &Self::dragging).Op("MagnetDrag", &Self::MagnetDrag);
    return r;
}

template <class F>
void StarDestroyerOf<F>::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Tag() != kMagnet) return;
    dragging = true;
    StartRoutine(MagnetDrag(), "MagnetDrag");
}

template <class F>
engine::Routine StarDestroyerOf<F>::MagnetDrag() {
    // Parent and plane are looked up every frame; while either is missing, the star stays put and
    // the loop keeps waiting.
    while (dragging) {
        engine::GameObject* pulled = gameObject().Parent();
        const auto* plane = F::Plane::Instance();
        if (pulled && plane) {
            const engine::Vec3 from = pulled->Position();
            const engine::Vec3 target = plane->gameObject().Position();
            // Keeps the star's own z, so the pull acts only in x and y.
            const engine::Vec3 to{target.x, target.y, from.z};
            const engine::Vec3 gap = to - from;
            const float step = kDragSpeed * engine::Time::DeltaTime();
            // Within one step of the goal the star lands exactly on it, which prevents
            // overshooting and never normalizes a zero gap.
            pulled->SetPosition(gap.Length() <= step ? to : from + gap.Normalized() * step);
        }
        co_await engine::NextFrame();
    }
}

template <class F>
void StarDestroyerOf<F>::OnBecameInvisible() {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // A star that leaves the view at the top or sides is kept; only one more than kBehindCamera
    // below the camera goes on to be destroyed.
    if (gameObject().Position().y >= camera->gameObject().Position().y - kBehindCamera) return;
    engine::GameObject* parent = gameObject().Parent();
    if (engine::GameObject* whole = parent ? parent->Parent() : nullptr) engine::Destroy(whole);
}

template class StarDestroyerOf<MainFlight>;
template class StarDestroyerOf<TutorialFlight>;

namespace {
const engine::Register<StarDestroyer> kRegister = StarDestroyer::Registration("StarDestroyer");
}
}  // namespace mokiri
