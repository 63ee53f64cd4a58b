#pragma once
// A curved rocket path for boss content: a quadratic Bézier from `start` through `middle` to
// wherever `end` is now, drawn as a line every frame; 1.2 s after start the rocket `Raketa` hops
// along the curve's points, 0.05 s a point, its up axis towards `end`. The first two control
// points are taken once, at start; the end follows its object.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/LineRenderer.h"
#include "engine/time/Routine.h"

namespace mokiri {

class DrawCurve : public engine::Component {
public:
    static constexpr int kMaxPoints = 20;  // the size of the stored curve
    static constexpr double kLaunchDelay = 1.2, kHop = 0.05;
    static constexpr float kSamePoint = 1e-3f;  // closer than this to the end, the rocket is there

    engine::Ref<engine::GameObject> start, middle, end;  // configured control points
    engine::Ref<engine::GameObject> Raketa;              // configured: the rocket
    engine::Color color = engine::Color::White();
    float width = 0.2f;
    int numberOfPoints = kMaxPoints;
    std::vector<engine::Vec3> ListaTacaka = std::vector<engine::Vec3>(kMaxPoints);
    engine::Vec3 p0, p1, p2;
    bool pozvana = false;  // the flight has started

    void Pozovi();
    engine::Routine Test();

    /// The curve's point i of n (t = i / (n − 1), worked in double precision).
    static engine::Vec3 Point(engine::Vec3 a, engine::Vec3 b, engine::Vec3 c, int i, int n);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::LineRenderer> line_;
};

}  // namespace mokiri
