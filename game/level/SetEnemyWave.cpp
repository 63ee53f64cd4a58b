/*
 * Spawns an enemy wave when a collider with the spawn tag enters the marker, and recolours it to
 * suit the stage. Start copies the scene's colour sprites into the marker's fields. A trigger then
 * runs SpawnEnemyWave, which chooses a wave, creates it at the marker, draws a tint and paints the
 * planes. The choice and the tint stay in wave_ and tint_ between these steps, so their order
 * matters. The wave names come from three catalogues built at program start.
 */
#include "game/level/SetEnemyWave.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Spawn.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Expected.h"
#include "engine/render/SpriteRenderer.h"
#include "game/flight/FlightFamilies.h"

namespace mokiri {

namespace {
using engine::NameKind;

const engine::Expected kSpawn{NameKind::Tag, "Spawn"};
constexpr std::string_view kCatalogue = "EnemyWaves/";
// Every wave any choice can name (the choice never leaves these ranges), each declared for
// --validate. The catalogue lands a few waves at a time: a wave whose bit is not set in its tier's
// mask is declared as still to come. Set a wave's bit when it lands.
constexpr uint64_t kLandedBasic = ~uint64_t{0}, kLandedIntermediate = ~uint64_t{0}, kLandedAdvanced = ~uint64_t{0};

/// One tier of the catalogue: prefix + n for n from 1 to size.
class WaveCatalogue {
public:
    // The file and line defaults are evaluated at the caller, so each expectation points at the
    // catalogue's declaration further down and not at this constructor.
    WaveCatalogue(std::string_view prefix, int size, uint64_t landed, const char* file = __builtin_FILE(),
                  int line = __builtin_LINE()) {
        for (int n = 1; n <= size; ++n) {
            names_.push_back(std::string(prefix) + std::to_string(n));
            // Wave n is bit n, so bit 0 stands for no wave: a mask of binary 1010 marks waves 1
            // and 3 as landed and leaves 2 to come. The shift needs n below 64.
            engine::Expectations::Add({NameKind::Template, names_.back(), engine::Expectations::Where(file, line),
                                       nullptr, false, (landed >> n & 1u) == 0});
        }
    }
    /// The choice only names waves of the catalogue; a number outside it is kept to its ends.
    const std::string& operator()(int n) const {
        // With 20 names, 0 gives the first and 25 the twentieth. The catalogue must hold at least
        // one name, or the clamp's bounds would cross.
        return names_[static_cast<std::size_t>(std::clamp(n, 1, static_cast<int>(names_.size())) - 1)];
    }

private:
    // Filled only in the constructor, so the references and views handed out stay valid as long as
    // the catalogue does.
    std::vector<std::string> names_;
};

const WaveCatalogue kBasicWaves{"EnemyWaves/Basic/EnemyWaveBasic", waves::kBasicWaves, kLandedBasic};
const WaveCatalogue kIntermediateWaves{"EnemyWaves/Intermediate/EnemyWaveIntermediate", waves::kIntermediateWaves,
                                       kLandedIntermediate};
const WaveCatalogue kAdvancedWaves{"EnemyWaves/Advanced/EnemyWaveAdvanced", waves::kAdvancedWaves, kLandedAdvanced};

const std::string& WavePath(waves::WaveId w) {
    // A tier that is neither basic nor intermediate falls through to the advanced catalogue.
    const WaveCatalogue& tier = w.tier == waves::kBasic          ? kBasicWaves
                                : w.tier == waves::kIntermediate ? kIntermediateWaves
                                                                 : kAdvancedWaves;
    return tier(w.number);
}

// The result points at the renderer's own sprite name, so callers copy it at once. It is null when
// the object or its renderer is absent.
const std::string* SpriteOf(const engine::GameObject* o) {
    const auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? &r->Sprite() : nullptr;
}

void Paint(engine::GameObject* o, const std::string& sprite) {
    if (auto* r = o ? o->GetComponent<engine::SpriteRenderer>() : nullptr) r->SetSprite(sprite);
}
}  // namespace

template <class F>
engine::Register<typename F::WaveMarker> SetEnemyWaveOf<F>::Registration(std::string_view name) {
    using Self = SetEnemyWaveOf<F>;
    engine::Register<WaveMarker> r(name);
    r.Static("randomNumber", &randomNumber)
        .Static("randomNumberOld", &randomNumberOld)
        .Field("randomLevelOfEnemy", &Self::randomLevelOfEnemy)
        .Field("currentStage", &Self::currentStage)
        .Field("currentTerrainInStage", &Self::currentTerrainInStage)
        .Field("EnemyWave", &Self::EnemyWave);
    const std::array<std::pair<const char*, std::string Self::*>, 12> sprites = {{
        {"Blue1", &Self::Blue1},
        {"Blue2", &Self::Blue2},
        {"Blue3", &Self::Blue3},
        {"Yellow1", &Self::Yellow1},
        {"Yellow2", &Self::Yellow2},
        {"Yellow3", &Self::Yellow3},
        {"Orange1", &Self::Orange1},
        {"Orange2", &Self::Orange2},
        {"Orange3", &Self::Orange3},
        {"Hit1", &Self::Hit1},
        {"Hit2", &Self::Hit2},
        {"Hit3", &Self::Hit3},
    }};
    // The sprite fields go in with the Sprite kind, unlike the plain fields above. A new colour or
    // set needs an entry here as well as in the tables of Sprite and HitSprite.
    for (const auto& [field, member] : sprites) r.Field(field, member, NameKind::Sprite);
    r.Op("SpawnEnemyWave", &Self::SpawnEnemyWave);
    return r;
}

// Rows follow the colour's value and columns the set, which counts from 1: colour 1 with set 3
// reads row 1, column 2, which is Yellow3. Nothing checks the range, so the colour must be 0 to 2
// and the set 1 to 3.
template <class F>
std::string& SetEnemyWaveOf<F>::Sprite(waves::Tint tint) {
    using Self = SetEnemyWaveOf<F>;
    static constexpr std::array<std::array<std::string Self::*, 3>, 3> kFields = {{
        {&Self::Blue1, &Self::Blue2, &Self::Blue3},
        {&Self::Yellow1, &Self::Yellow2, &Self::Yellow3},
        {&Self::Orange1, &Self::Orange2, &Self::Orange3},
    }};
    return this->*kFields[static_cast<std::size_t>(tint.colour)][static_cast<std::size_t>(tint.set - 1)];
}

template <class F>
std::string& SetEnemyWaveOf<F>::HitSprite(int set) {
    using Self = SetEnemyWaveOf<F>;
    static constexpr std::array<std::string Self::*, 3> kFields = {&Self::Hit1, &Self::Hit2, &Self::Hit3};
    return this->*kFields[static_cast<std::size_t>(set - 1)];
}

template <class F>
void SetEnemyWaveOf<F>::Start() {
    // A scene without the colour objects (the tutorial, a test rig) leaves its waves as they are.
    const engine::GameObject* holder = engine::FindPath(waves::kColourHolder);
    if (!holder) return;
    for (int set = 1; set <= 3; ++set) {
        for (int colour = waves::kBlue; colour <= waves::kOrange; ++colour) {
            const auto name =
                waves::kColourObjects[static_cast<std::size_t>(colour)][static_cast<std::size_t>(set - 1)];
            // A sprite found in the scene replaces the field's value; a missing object or renderer
            // leaves that value alone.
            if (const std::string* s = SpriteOf(holder->Find(name))) Sprite({colour, set}) = *s;
        }
        // Hit sprites belong to a set, not to a colour, so one serves all three colours of its
        // set.
        if (const std::string* s = SpriteOf(holder->Find(waves::kHitObjects[static_cast<std::size_t>(set - 1)])))
            HitSprite(set) = *s;
    }
}

template <class F>
void SetEnemyWaveOf<F>::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().Tag() == kSpawn) SpawnEnemyWave();
}

template <class F>
std::string_view SetEnemyWaveOf<F>::SetNameOfEnemy() {
    const int s = F::Level::currentStage;
    const int t = F::Level::terrainsPassed;
    wave_ = waves::ChooseWave(s, t, randomLevelOfEnemy, randomNumber, randomNumberOld, engine::Random::Game());
    // From kReuseFrom pieces on, these three fields keep what an earlier choice or the
    // configuration gave them, while wave_ is still chosen anew on each call.
    if (t < waves::kReuseFrom) {
        randomLevelOfEnemy = wave_.tier;
        currentStage = s;
        currentTerrainInStage = t;
    }
    // Drops the catalogue folder: "EnemyWaves/Basic/EnemyWaveBasic7" becomes
    // "Basic/EnemyWaveBasic7". The view refers to the catalogue's string, which outlives the call.
    return std::string_view(WavePath(wave_)).substr(kCatalogue.size());
}

template <class F>
std::string_view SetEnemyWaveOf<F>::SetTypeAndColor() {
    // currentStage here is the marker's own field, not the level's, so late in a stage the tint
    // follows the recorded value.
    tint_ = waves::DrawTint(F::Plane::enemyLevelIndex, currentStage, engine::Random::Game());
    return waves::kColourObjects[static_cast<std::size_t>(tint_.colour)][static_cast<std::size_t>(tint_.set - 1)];
}

template <class F>
void SetEnemyWaveOf<F>::SpawnEnemyWave() {
    // Must run first: it sets wave_, which names the template below, and may update currentStage,
    // which the tint draw reads. Its returned name is not needed here.
    SetNameOfEnemy();
    engine::GameObject* wave = engine::Spawn(WavePath(wave_), gameObject().Position(), {0, 0, 0});
    // Stored before the null test, so a failed spawn also clears the reference to the previous
    // wave.
    EnemyWave.Reset(wave);
    if (!wave) return;
    SetTypeAndColor();
    if (waves::Tinted(wave_)) TintWave(*wave);
}

// Expects each child of the wave to hold a holder whose first child is the plane, with the hit
// sprite on the plane's second child. Children without that chain are skipped, as is a part
// without a sprite renderer.
template <class F>
void SetEnemyWaveOf<F>::TintWave(engine::GameObject& wave) {
    const std::string& body = Sprite(tint_);
    const std::string& hit = HitSprite(tint_.set);
    if (body.empty()) return;  // no colour objects in this scene
    for (std::size_t i = 0; i < wave.ChildCount(); ++i) {
        engine::GameObject* holder = wave.Child(i)->Child(0);
        engine::GameObject* plane = holder ? holder->Child(0) : nullptr;
        if (!plane) continue;
        Paint(plane, body);
        // An empty hit name leaves the wave's own hit sprite in place while the body is still
        // recoloured.
        if (!hit.empty()) Paint(plane->Child(1), hit);
    }
}

// The template bodies live in this source file, so another flight family needs its own line here
// to link.
template class SetEnemyWaveOf<MainFlight>;
template class SetEnemyWaveOf<TutorialFlight>;

namespace {
const engine::Register<SetEnemyWave> kRegister = SetEnemyWave::Registration("SetEnemyWave");
}

}  // namespace mokiri
