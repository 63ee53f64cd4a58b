/*
 * Draws a quadratic curve with a line renderer and sends a rocket along it. Start prepares the
 * line, fixes the first two control points and launches the Test routine through Pozovi; from then
 * on Update recomputes the points every frame and stores them in ListaTacaka. Test waits and then
 * reads that list one entry per hop, so a moving end point bends the path still ahead of the
 * rocket.
 */
#include "game/combat/DrawCurve.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/Expected.h"
#include "engine/reflect/Register.h"
#include "game/combat/Aim.h"

namespace mokiri {

namespace {
const engine::ExpectedRoutine<DrawCurve> kTest{"Test"};

const engine::Register<DrawCurve> kRegister = engine::Register<DrawCurve>("DrawCurve")
                                                  .Field("start", &DrawCurve::start)
                                                  .Field("middle", &DrawCurve::middle)
                                                  .Field("end", &DrawCurve::end)
                                                  .Field("Raketa", &DrawCurve::Raketa)
                                                  .Field("color", &DrawCurve::color)
                                                  .Field("width", &DrawCurve::width)
                                                  .Field("numberOfPoints", &DrawCurve::numberOfPoints)
                                                  .Field("ListaTacaka", &DrawCurve::ListaTacaka)
                                                  .Field("p0", &DrawCurve::p0)
                                                  .Field("p1", &DrawCurve::p1)
                                                  .Field("p2", &DrawCurve::p2)
                                                  .Field("pozvana", &DrawCurve::pozvana)
                                                  .Op("Pozovi", &DrawCurve::Pozovi)
                                                  .Op("Test", &DrawCurve::Test);
}  // namespace

// The weights u², 2tu and t² add up to 1, so i = 0 gives a and i = n - 1 gives c. With n = 5 and i
// = 2, t is 0.5 and the weights are 0.25, 0.5 and 0.25. A single point takes t = 0, which avoids a
// division by zero.
engine::Vec3 DrawCurve::Point(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, int i, int n) {
    const double t = n > 1 ? static_cast<double>(i) / (n - 1) : 0.0;
    const double u = 1 - t;
    auto mix = [&](float x, float y, float z) { return static_cast<float>(u * u * x + 2 * t * u * y + t * t * z); };
    return {mix(a.x, b.x, c.x), mix(a.y, b.y, c.y), mix(a.z, b.z, c.z)};
}

void DrawCurve::Start() {
    engine::GameObject& self = gameObject();
    auto* line = self.GetComponent<engine::LineRenderer>();
    if (!line) line = self.AddComponent<engine::LineRenderer>();
    line->useWorldSpace = true;
    line->additive = true;
    line->SetColors(color, color);
    line->SetWidth(width, width);
    line_.Reset(line);
    if (start) p0 = start->Position();
    if (middle) p1 = middle->Position();
    Pozovi();
}

void DrawCurve::Pozovi() { StartRoutine(kTest); }

void DrawCurve::Update() {
    engine::LineRenderer* line = line_.Get();
    // All three objects must exist although only end is read here; once one is gone, the line and
    // the stored points stay as last computed.
    if (!line || !start || !middle || !end) return;
    // The stored curve holds twenty points; more would have nowhere to go.
    const int n = numberOfPoints < kMaxPoints ? numberOfPoints : kMaxPoints;
    line->SetPositionCount(n);
    p2 = end->Position();
    for (int i = 0; i < n; ++i) {
        const engine::Vec3 point = Point(p0, p1, p2, i, n);
        line->SetPosition(i, point);
        ListaTacaka[static_cast<std::size_t>(i)] = point;
    }
}

engine::Routine DrawCurve::Test() {
    co_await engine::Wait(kLaunchDelay);
    pozvana = true;
    for (std::size_t i = 0; i < ListaTacaka.size(); ++i) {
        // Looked up again on each hop, because the rocket can be destroyed during a wait; the loop
        // then runs on without moving anything.
        if (engine::GameObject* rocket = Raketa.Get()) {
            rocket->SetPosition(ListaTacaka[i]);
            // Its up axis at the end point: the down-axis turn of the turrets, half a turn round.
            // On the end point itself there is no way to point, and it keeps its last heading
            // (an angle of nothing would swing it round in its last hop).
            const engine::Vec3 target = end ? end->Position() : ListaTacaka[i];
            const engine::Vec3 way = target - ListaTacaka[i];
            // Squared lengths are compared, which saves a root, and z is left out because the turn
            // is about the z axis alone.
            if (way.x * way.x + way.y * way.y > kSamePoint * kSamePoint)
                rocket->SetEulerAngles({0, 0, aim::DownAt(ListaTacaka[i], target) + 180});
        }
        co_await engine::Wait(kHop);
    }
}

}  // namespace mokiri
