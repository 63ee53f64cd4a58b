#pragma once
// The trigger of a ground group, its last child; the group's other children are its units.
// When the view's "Spawn" trigger reaches it, it shows a number of the first units that depends
// on how many pieces the stage has passed; the "EnemyKill" trigger behind the view hides the
// whole group, this trigger with it. Terrain pieces are reused, so the piece that is laid again
// calls Rearm, which makes the group ready for its next "Spawn".
#include "engine/core/Component.h"
#include "engine/reflect/Register.h"

namespace mokiri {

class GroundEnemiesActivation : public engine::Component {
public:
    int randomNumber = 0;  // units shown at the last activation
    int currentStage = 0;
    int currentTerrainInStage = 0;

    /// How many of a group's first children to show: `childCount` counts every child of the
    /// group (this trigger included), `t` the pieces passed. For t of 9 or more the last number
    /// stays. Where a group is too small for a range, the range is cut to what the group has:
    /// its top never falls below its bottom, and neither passes the number of units (the
    /// children other than the trigger), so a small group shows as many as it can up to the
    /// range's bottom.
    static int Range(int childCount, int t, int& low, int& high);
    /// Draws the number for an activation (the last one for t of 9 or more).
    static int DrawCount(int childCount, int t, int lastNumber);

    /// Shows the first units, as the "Spawn" trigger does.
    void Activate();
    /// Ready again: the group shown, its units hidden, every unit's life started again (the
    /// dead ones alive, out of their death pose, with fresh health).
    void Rearm();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace mokiri
