#pragma once
// What sets the three kinds of boss apart, as data: the one controller (BossController.h) reads
// everything kind-specific from its kind's row here, so a plane, a ship and a tank fight by the
// same code.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "game/bosses/BossColourLists.h"
#include "game/services/SoundCues.h"

namespace mokiri {

/// The base health of every kind of boss part, copied by the parts when they start. One set of
/// fields serves all three kinds; a kind registers (and counts) only its own, the others stay 0.
struct BossPartHealths {
    // plane
    int smallWingTurretHealth = 0, tailGunHealth = 0, wingTurretSmallHealth = 0, wingTurretLargeHealth = 0,
        wingLaserGunSmallHealth = 0, wingLaserGunLargeHealth = 0;
    // ship (the three turret fields are the tank's too)
    int bottomGunHealth = 0, turretBottomHealth = 0, turretMiddleHealth = 0, turretTopHealth = 0,
        middleLaserGunHealth = 0;
    // tank
    int cannonHealth = 0, laserGunHealth = 0;
    // every kind, always the last of a kind's fields
    int mainGunHealth = 0;
};

/// One part-health field of a kind, in the kind's declaration order.
struct PartHealthRow {
    std::string_view name;
    int BossPartHealths::*field;
    int parts;  // parts of the boss that take it: 2 for the kinds that come as a left and right pair
};

struct WaveSizes {
    int first, second, third;
};

struct BossDesign {
    std::string_view kind;                       // "Plane", "Ship", "Tank", for log lines
    std::span<const PartHealthRow> partHealths;  // without the main gun's, which every kind has
    std::array<WaveSizes, 3> waves;              // by boss level 1 to 3; any other level uses level 3's
    std::string_view movementClip;               // queued on the body after its arrival clip
    std::optional<Cue> movementSoundOnArrival;   // the plane's comes from BossReady's events instead
    Cue movementSoundStop;
    /// Ship and tank: at death the wreck is pushed back, stops riding along and is left behind
    /// while the scroll glides on. The plane plays its death clip where it is.
    bool leftBehind;
    float stopExplosionDelay;                     // from DestroyBoss to StopBossExplosion
    float destroyedDelay;                         // from DestroyBoss to BossDestroyed (the warp zone)
    std::span<const ColourPathGroup> colourList;  // the sprites tinted from stage 10 on

    /// The wave sizes of a boss level (outside 1 to 3: level 3's).
    constexpr const WaveSizes& Waves(int bossLevel) const {
        return waves[bossLevel >= 1 && bossLevel <= 3 ? static_cast<std::size_t>(bossLevel - 1) : 2];
    }
    /// The colour list's paths below the boss root, in the order they are tinted.
    std::vector<std::string> ColourPaths() const;
};

/// The late-stage tints, the same six for every kind.
inline constexpr std::array<engine::Color, 6> kBossColors{{
    {1.0f, 0.89f, 0.0f, 1.0f},
    {0.86f, 0.85f, 0.78f, 1.0f},
    {0.87f, 0.12f, 0.0f, 1.0f},
    {0.9f, 0.71f, 0.4f, 1.0f},
    {0.1f, 0.56f, 0.56f, 1.0f},
    {0.34f, 0.4f, 0.33f, 1.0f},
}};

namespace design {
using H = BossPartHealths;
inline constexpr std::array<PartHealthRow, 6> kPlaneHealths{{
    {"smallWingTurretHealth", &H::smallWingTurretHealth, 2},
    {"tailGunHealth", &H::tailGunHealth, 1},
    {"wingTurretSmallHealth", &H::wingTurretSmallHealth, 2},
    {"wingTurretLargeHealth", &H::wingTurretLargeHealth, 2},
    {"wingLaserGunSmallHealth", &H::wingLaserGunSmallHealth, 2},
    {"wingLaserGunLargeHealth", &H::wingLaserGunLargeHealth, 2},
}};
inline constexpr std::array<PartHealthRow, 5> kShipHealths{{
    {"bottomGunHealth", &H::bottomGunHealth, 1},
    {"turretBottomHealth", &H::turretBottomHealth, 2},
    {"turretMiddleHealth", &H::turretMiddleHealth, 2},
    {"turretTopHealth", &H::turretTopHealth, 2},
    {"middleLaserGunHealth", &H::middleLaserGunHealth, 2},
}};
inline constexpr std::array<PartHealthRow, 5> kTankHealths{{
    {"cannonHealth", &H::cannonHealth, 1},
    {"turretBottomHealth", &H::turretBottomHealth, 2},
    {"turretMiddleHealth", &H::turretMiddleHealth, 2},
    {"turretTopHealth", &H::turretTopHealth, 2},
    {"laserGunHealth", &H::laserGunHealth, 2},
}};
}  // namespace design

inline constexpr BossDesign kPlaneBoss{"Plane",
                                       design::kPlaneHealths,
                                       {{{2, 2, 1}, {3, 4, 1}, {3, 8, 1}}},
                                       "BossPlaneMovement1",
                                       std::nullopt,
                                       Cue::Stop_BossPlaneMovement,
                                       false,
                                       5.0f,
                                       9.0f,
                                       colours::kPlane};
inline constexpr BossDesign kShipBoss{"Ship",
                                      design::kShipHealths,
                                      {{{2, 2, 1}, {3, 4, 1}, {3, 6, 1}}},
                                      "BossPlaneMovement1",
                                      Cue::Play_BossShipMovement,
                                      Cue::Stop_BossShipMovement,
                                      true,
                                      7.0f,
                                      11.0f,
                                      colours::kShip};
inline constexpr BossDesign kTankBoss{"Tank",
                                      design::kTankHealths,
                                      {{{2, 3, 1}, {2, 5, 1}, {2, 7, 1}}},
                                      "TankMovement",
                                      Cue::Play_BossTankMovement,
                                      Cue::Stop_BossTankMovement,
                                      true,
                                      7.0f,
                                      11.0f,
                                      colours::kTank};

}  // namespace mokiri
