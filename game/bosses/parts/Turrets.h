/*
 * Ties each boss turret type to the main flight and to one row of constants from parts, handed to
 * the shared base constructor. The classes add no state or behaviour, so a change to how turrets
 * act belongs in the base, and a change to a single turret's setup in its row.
 */
#pragma once
// The eight boss turrets: the turret family given each one's row.
#include "game/bosses/parts/BossTurret.h"

namespace mokiri {

// plane
class SmallWingTurret final : public BossTurretOf<MainFlight> {
public:
    // The base's template argument can be left out here because the base list has already fixed
    // it.
    SmallWingTurret() : BossTurretOf(parts::kSmallWingTurret) {}
};
class WingTurret final : public BossTurretOf<MainFlight> {
public:
    WingTurret() : BossTurretOf(parts::kWingTurret) {}
};
// ship
class BottomTurret final : public BossTurretOf<MainFlight> {
public:
    BottomTurret() : BossTurretOf(parts::kBottomTurret) {}
};
class MiddleTurret final : public BossTurretOf<MainFlight> {
public:
    MiddleTurret() : BossTurretOf(parts::kMiddleTurret) {}
};
class TopTurret final : public BossTurretOf<MainFlight> {
public:
    TopTurret() : BossTurretOf(parts::kTopTurret) {}
};
// tank
class BottomTurretTank final : public BossTurretOf<MainFlight> {
public:
    BottomTurretTank() : BossTurretOf(parts::kBottomTurretTank) {}
};
class MiddleTurretTank final : public BossTurretOf<MainFlight> {
public:
    MiddleTurretTank() : BossTurretOf(parts::kMiddleTurretTank) {}
};
class TopTurretTank final : public BossTurretOf<MainFlight> {
public:
    TopTurretTank() : BossTurretOf(parts::kTopTurretTank) {}
};

}  // namespace mokiri
