#pragma once
// One terrain piece of the stage's chain. The camera climbs while the pieces stay put; a piece
// whose far end has left the bottom of the view goes back to the pool (it stays where it lies
// until it is laid again) and counts as passed, and the count drives the stage towards its boss.
#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/render/RenderTypes.h"
#include "game/flight/Flight.h"

namespace mokiri {

/// The biome of a piece; the bridge rule of the level generator reads it.
enum class stage { woods, ice, lava, sea, tropic, jungle, wasteland, darkWoods };

}  // namespace mokiri

namespace engine {
template <>
struct EnumNames<mokiri::stage> {
    static constexpr std::array<const char*, 8> kNames{"woods",  "ice",    "lava",      "sea",
                                                       "tropic", "jungle", "wasteland", "darkWoods"};
};
template <>
struct FieldCodec<mokiri::stage> : NamedEnumCodec<mokiri::stage> {};
}  // namespace engine

namespace mokiri {

template <class F>
class MoveBgOf : public engine::Component {
public:
    using Terrain = typename F::Terrain;

    /// A bridge has been laid, or the boss summoned, in this stage.
    static inline bool hasBridge = false;
    static engine::Register<Terrain> Registration(std::string_view name);

    // Configured: the ground kind of the piece and the kinds that may follow it (see
    // docs/terrain.md for the numbers), the first stage it may appear in, the biome.
    int TerrainType = 0;
    std::vector<int> availableTerrainTypes;
    int minimumStage = 1;
    bool isAvailable = true;
    bool notAvailableUntilBoss = false;
    stage stageSelected = stage::woods;

    engine::Ref<engine::GameObject> snapObject;  // where the following piece goes
    engine::Ref<engine::GameObject> endPos;      // the piece's far end

    /// Puts the piece's origin at `position` and takes it out of the pool. Its ground groups are
    /// armed again: a group hidden behind the view last time would otherwise come back empty.
    void LayAt(engine::Vec3 position);

protected:
    void Awake() override;
    void Update() override;
};

class MoveBg final : public MoveBgOf<MainFlight> {};

}  // namespace mokiri
