#pragma once
// A polyline through its points (world space, or the object's own space), its width and colour
// running from the start values to the end values along its length.
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vec3> positions;
    bool useWorldSpace = true;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool additive = false;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with points at the origin, or drops the last ones.
    void SetPositionCount(int count);
    /// Ignored outside 0..count-1.
    void SetPosition(int index, Vec3 position);
    Vec3 GetPosition(int index) const;
    void SetPositions(std::vector<Vec3> points) { positions = std::move(points); }
    void SetWidth(float start, float end) { startWidth = start, endWidth = end; }
    void SetColors(Color start, Color end) { startColor = start, endColor = end; }

    bool Bounds(Rect& out) const override;
    void Draw(FrameBuilder& out, const Camera& camera) override;

private:
    Vec3 WorldPoint(std::size_t i) const;
};

}  // namespace engine
