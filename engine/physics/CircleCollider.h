#pragma once
// A circle in its object's space; a non-uniform scale takes the larger axis.
#include "engine/physics/Collider.h"

namespace engine {

class CircleCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    void BuildShape(ShapeBuilder& out, Vec2 scale) const override;
    bool ShapeChanged() const override { return !SameBits(radius, builtRadius_); }
    void RememberShape() override { builtRadius_ = radius; }

private:
    float builtRadius_ = 0;
};

}  // namespace engine
