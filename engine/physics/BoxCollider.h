#pragma once
// An axis-aligned box in its object's space (so it turns and scales with the object).
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    Vec2 size{1, 1};

protected:
    void BuildShape(ShapeBuilder& out, Vec2 scale) const override;
    bool ShapeChanged() const override { return !SameBits(size, builtSize_); }
    void RememberShape() override { builtSize_ = size; }

private:
    Vec2 builtSize_;
};

}  // namespace engine
