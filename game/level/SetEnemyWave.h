#pragma once
// A wave marker on a terrain piece. When the view's "Spawn" trigger reaches it, it chooses an air
// wave by the stage and the pieces passed (never the number sent just before, by any marker),
// spawns it where it stands, and on the waves whose planes can be recoloured paints them by the
// strength of the player's loadout. It lives with its piece, so it fires again each time the piece
// is laid; its tier stays between uses.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "game/flight/Flight.h"
#include "game/level/WaveTables.h"

namespace mokiri {

template <class F>
class SetEnemyWaveOf : public engine::Component {
public:
    using WaveMarker = typename F::WaveMarker;
    static engine::Register<WaveMarker> Registration(std::string_view name);

    /// The number of the wave chosen last, by any marker of the family, and the one before it.
    static inline int randomNumber = 0;
    static inline int randomNumberOld = 0;

    int randomLevelOfEnemy = waves::kNoTier;          // the tier of this marker's last wave
    int currentStage = 0, currentTerrainInStage = 0;  // at this marker's last draw
    engine::Ref<engine::GameObject> EnemyWave;        // the wave spawned last
    // The colour sprites and hit pictures, read from the stage's colour objects at the start.
    std::string Blue1, Blue2, Blue3, Yellow1, Yellow2, Yellow3, Orange1, Orange2, Orange3;
    std::string Hit1, Hit2, Hit3;

    /// Chooses the next wave and gives its resource name below "EnemyWaves/".
    std::string_view SetNameOfEnemy();
    /// Draws the colour for the loadout's strength; gives the colour object's name.
    std::string_view SetTypeAndColor();
    /// Chooses, spawns and tints a wave, as the "Spawn" trigger does.
    void SpawnEnemyWave();

    /// The colour the last SetTypeAndColor drew.
    waves::Tint DrawnTint() const { return tint_; }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    std::string& Sprite(waves::Tint tint);
    std::string& HitSprite(int set);
    void TintWave(engine::GameObject& wave);
    waves::WaveId wave_;
    waves::Tint tint_;
};

class SetEnemyWave final : public SetEnemyWaveOf<MainFlight> {};

}  // namespace mokiri
