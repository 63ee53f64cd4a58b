#pragma once
// The tutorial plane's state. It keeps a profile of its own, apart from the player's, with the
// tutorial's tables: a sturdier start, stronger special weapons and cheaper units, so a new
// player feels every weapon in the one flight. Its contacts and its scripted destruction arrive
// with the tutorial script.
#include "game/flight/MokiriPlane.h"

namespace mokiri {

class Tut_MokiriPlane final : public MokiriPlaneOf<TutorialFlight> {
public:
    static constexpr tables::PlaneTables kTables = [] {
        tables::PlaneTables t = tables::kMainPlaneTables;
        t.healthValues[0] = 2000;
        t.armorValues = {0, 550, 600, 650, 700, 750, 800, 850, 900, 950, 1000};
        t.bombDamageValues = {500, 250, 350, 450, 550, 650, 750, 850, 950, 1050, 1150};
        t.laserDamageValues = {150, 200, 275, 350, 425, 500, 575, 650, 725, 800, 875};
        t.teslaDamageValues = {100, 175, 225, 275, 325, 375, 425, 475, 525, 575, 625};
        t.bladesDamageValues = {100, 150, 200, 250, 300, 350, 400, 450, 500, 550, 600};
        t.weaponPrices = {{200, 100, 150, 300}};  // laser, tesla, blades, bomb
        return t;
    }();
};

}  // namespace mokiri
