/*
 * Runs the blades through a timed cycle of spreading, turning and returning. Activate starts
 * SetStartPositionsOfBlades, which waits for MoveBlades to finish, sets rotationActive and starts
 * DeactivateBlades; that waits out the plane's blades time, clears the flag and moves the blades
 * back. Update turns the object only while the flag is set, and OnDisable puts flag, angle and
 * blade positions back to their starting state.
 */
#include "game/combat/Blades.h"

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "engine/time/Time.h"
#include "game/flight/MokiriPlane.h"

namespace mokiri {

namespace {
const engine::ExpectedRoutine<Blades> kSetStartPositionsOfBlades{"SetStartPositionsOfBlades"};
const engine::ExpectedRoutine<Blades> kDeactivateBlades{"DeactivateBlades"};

const engine::Register<Blades> kRegister = engine::Register<Blades>("Blades")
                                               .Field("speedOfRotation", &Blades::speedOfRotation)
                                               .Field("diameterOfRotation", &Blades::diameterOfRotation)
                                               .Field("rotationActive", &Blades::rotationActive)
                                               .Field("duration", &Blades::duration)
                                               .Field("NumberOfChildren", &Blades::NumberOfChildren)
                                               .Op("Activate", &Blades::Activate)
                                               .Op("SetStartPositionsOfBlades", &Blades::SetStartPositionsOfBlades)
                                               .Op("DeactivateBlades", &Blades::DeactivateBlades);
}  // namespace

void Blades::Start() {
    // Counted once, and MoveBlades uses it as the bound when playing or stopping clips, so the
    // children must stay in place from here on.
    NumberOfChildren = static_cast<int>(gameObject().ChildCount());
    if (NumberOfChildren < kBlades)
        engine::Log("Blades: ", gameObject().Path(), " has ", NumberOfChildren, " children; the blades need ", kBlades);
}

void Blades::Activate() { StartRoutine(kSetStartPositionsOfBlades); }

engine::Routine Blades::SetStartPositionsOfBlades() {
    // Used as a radius: a value of 2 sends the left blade to x -2 and the right one to x 2, four
    // units apart.
    const float d = diameterOfRotation;
    co_await MoveBlades({{{-d, 0, 0}, {0, d, 0}, {d, 0, 0}, {0, -d, 0}}}, ChildClips::Play);
    rotationActive = true;
    StartRoutine(kDeactivateBlades);
}

engine::Routine Blades::DeactivateBlades() {
    co_await engine::Wait(MokiriPlane::bladesDuration);
    rotationActive = false;
    // The empty list leaves all four targets at zero, the centre. The flag is cleared first, so
    // the blades come in along the angle the turning had reached.
    co_await MoveBlades({}, ChildClips::Stop);
}

engine::Routine Blades::MoveBlades(std::array<engine::Vec3, kBlades> targets, ChildClips clips) {
    // Each frame moves a blade the elapsed fraction of the way still left: fast at first, then
    // settling, and nearly (not quite) there when the time is up.
    for (double t = 0; t < duration - engine::kTimeEpsilon; t += engine::Time::DeltaTime()) {
        engine::GameObject& self = gameObject();
        for (int i = 0; i < NumberOfChildren; ++i) {
            auto* clip = self.Child(static_cast<std::size_t>(i))->GetComponent<engine::Animation>();
            if (!clip) continue;
            if (clips == ChildClips::Play)
                clip->Play();
            else
                clip->Stop();
        }
        // The first pass has fraction 0 and moves nothing. With duration 1 and frames of 0.25 s
        // the later fractions are 0.25, 0.5 and 0.75, leaving 0.75 * 0.5 * 0.25, about 0.09 of the
        // way. A zero duration never enters the loop, so this cannot divide by zero.
        const float fraction = static_cast<float>(t / duration);
        for (std::size_t i = 0; i < targets.size(); ++i)
            if (engine::GameObject* blade = self.Child(i))
                blade->SetLocalPosition(engine::Lerp(blade->LocalPosition(), targets[i], fraction));
        co_await engine::NextFrame();
    }
}

void Blades::Update() {
    // Turning the parent carries the blades round without touching the local positions that
    // MoveBlades sets.
    if (rotationActive) gameObject().Rotate({0, 0, speedOfRotation * engine::Time::DeltaTime()});
}

void Blades::OnDisable() {
    rotationActive = false;
    engine::GameObject& self = gameObject();
    self.SetLocalEulerAngles({0, 0, 0});
    for (std::size_t i = 0; i < kBlades; ++i)
        if (engine::GameObject* blade = self.Child(i)) blade->SetLocalPosition({0, 0, 0});
}

}  // namespace mokiri
