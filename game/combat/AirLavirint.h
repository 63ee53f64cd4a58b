#pragma once
// A maze of air-mine chains. Each child is one chain: its mines (the chain's children, in order)
// are joined by lines, and the chain's edge collider runs through every mine, so the plane is
// hit anywhere along the chain, not only on the mines.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class EdgeCollider;
}

namespace mokiri {

class AirLavirint : public engine::Component {
public:
    std::vector<engine::Vec2> newVerticies;            // the chain being laid
    engine::Ref<engine::EdgeCollider> col;             // that chain's collider
    engine::Ref<engine::GameObject> currentAirHolder;  // that chain

protected:
    void Start() override;

private:
    void LayChain(engine::GameObject& chain);
};

}  // namespace mokiri
