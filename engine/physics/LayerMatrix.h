#pragma once
// Which named layers make contacts with which. Layers are the GameObject's layer strings, given
// small indices as they are first seen. Internal to the physics module.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A set of layers, for ray casts. Build one with PhysicsWorld::Mask.
struct LayerMask {
    uint64_t bits = ~0ull;
    static constexpr LayerMask Everything() { return {}; }
    static constexpr LayerMask Nothing() { return {0}; }
    bool Has(int layerIndex) const { return (bits >> layerIndex) & 1u; }
};

class LayerMatrix {
public:
    static constexpr int kMaxLayers = 64;

    LayerMatrix();
    /// The index of `name`, adding it if new. Past kMaxLayers every new name shares the last
    /// index (with a log line), so contacts still happen.
    int Index(std::string_view name);
    void SetCollide(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (rows_[a] >> b) & 1u; }

private:
    std::vector<std::string> names_;
    std::array<uint64_t, kMaxLayers> rows_;
    bool overflowLogged_ = false;
};

}  // namespace engine
