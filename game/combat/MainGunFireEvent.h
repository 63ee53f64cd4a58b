#pragma once
// The attacks of a boss's main gun: the regular volley (copies of a bullet pattern flying an
// animated trajectory, fanned out when there are several) and the unique attack, one of seven
// boss weapons spawned from a template and then driven by a timed script that depends on the
// weapon and on the boss level. The main gun decides when each runs; this component only runs
// them. The damage of both is written into their templates once, a second after start, so every
// copy spawned later carries it.
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/time/Routine.h"

namespace mokiri {

class MainGunFireEvent : public engine::Component {
public:
    /// What a unique weapon is, told by a word in its template's name.
    enum class Kind { None, Waves, Rockets, Lasers, Tesla, Bombs, Blades, LasersReversible };

    /// `lasers`: what the laser attack is doing.
    static constexpr int kNoLasers = 0, kLasersOut = 1, kLasersOff = 2;
    static constexpr float kVolleySpeed = 0.75f;                  // the trajectory clip's speed once a volley flies
    static constexpr int kVolleyAngles = 20;                      // the first shot's angle is drawn from 0 to 19
    static constexpr float kVolleyFan = 15;                       // degrees between the shots of one volley
    static constexpr double kShotGap = 0.5;                       // seconds between shots, waves and rockets
    static constexpr int kFirstWaveAngle = 290;                   // the waves' running angle starts here
    static constexpr int kWaveAngleStep = 10;                     // and falls this much per child
    static constexpr int kLaserTurnMin = 45, kLaserTurnMax = 69;  // degrees per second, drawn
    static constexpr int kBladeTurn = 45;                         // blades are turned up to this, either way
    static constexpr int kRandomPickStage = 10;                   // from here the weapon is drawn

    engine::Ref<engine::GameObject> mainGunWeapon;  // configured: the volley's template
    float speed = 1.0f;
    bool dontFire = false;
    engine::Ref<engine::GameObject> gun;         // the unique weapon copy in play
    engine::Ref<engine::GameObject> gunRegular;  // the latest volley copy
    int numberOfAttacks = 1;
    int numberOfAttacksUnique = 1;
    engine::Ref<engine::GameObject> uniqueWeapon;  // configured, or drawn at start
    int bossLevel = 1;
    int lasers = kNoLasers;
    int regularDamage = 0, uniqueDamage = 0;
    bool stopRotate = false;
    int laserRotationAngle = 45;
    bool thirdWaveEnabled = false;

    /// One regular volley (skipped once while `dontFire` is set).
    void Fire();
    engine::Routine FireUnique();
    void UniqueFire();
    /// Retracts lasers that are out, at once; the running attack then skips its own retraction.
    void TurnOffLasers();
    engine::Routine DisableUnique();
    void DisableUniqueWeapon();
    void SetDamage();
    engine::Routine RotateLaser();

    /// The weapon `name` names at `level`, testing the words in that level's order; None when the
    /// level has no such weapon.
    static Kind KindAt(std::string_view name, int level);
    bool HasWavesWeapon() const;

protected:
    void Start() override;

private:
    engine::Routine Volley();
    engine::Routine Waves();
    engine::Routine OneByOne(engine::Vec3 offset, bool turnEach);
    engine::Routine Lasers(bool reversible);
    void RetractLasers();
    void PlayOwnSound(engine::GameObject& copy) const;
    engine::GameObject* SpawnUnique(engine::Vec3 offset, engine::GameObject* parent);
};

}  // namespace mokiri
