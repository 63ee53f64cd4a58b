/*
 * Maps layer names to indices and keeps, per index, a 64-bit row of the layers it collides with;
 * all pairs start enabled.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/log/Log.h"

namespace engine {

LayerMatrix::LayerMatrix() { rows_.fill(~0ull); }

int LayerMatrix::Index(std::string_view name) {
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<int>(i);
    if (names_.size() == kMaxLayers) {
        if (overflowLogged_) return kMaxLayers - 1;
        overflowLogged_ = true;
        Log("Physics: more than ", kMaxLayers, " layers; layer '", name, "' shares the last one");
        return kMaxLayers - 1;
    }
    names_.emplace_back(name);
    return static_cast<int>(names_.size() - 1);
}

// Writes both rows so Collide answers the same in either order: for 1 and 3, bit 3 of row 1 and
// bit 1 of row 3.
void LayerMatrix::SetCollide(int a, int b, bool collide) {
    const uint64_t bitA = 1ull << a, bitB = 1ull << b;
    if (collide) {
        rows_[a] |= bitB;
        rows_[b] |= bitA;
    } else {
        rows_[a] &= ~bitB;
        rows_[b] &= ~bitA;
    }
}

}  // namespace engine
