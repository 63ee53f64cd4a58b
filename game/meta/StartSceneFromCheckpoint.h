#pragma once
// A stage button of the checkpoint menu from stage 26 on, spawned by the play button: a press
// pays the stage's price, counts the star counter down and starts a flight at that stage in a
// stage scene drawn from the bag the play button's starts share.
//
/// Scene objects it reads: the list "Checkpoints", the counter "StarsNumberCheckpointText" and
/// its frame "StarsCheckpoint/AnimationHolder", the curtain "LoadingHolder/AnimationHolder".
#include "engine/core/Component.h"
#include "engine/time/Routine.h"
#include "game/meta/FlightReset.h"
#include "game/meta/StarCounter.h"

namespace mokiri {

class StartSceneFromCheckpoint : public engine::Component {
public:
    static inline int minimalLevel = 2;  // the lowest position put into the bag when last filled

    int startingStage = 26;  // set by the play button when it makes the button

    void ContinueFromStage();
    void DisableCheckpointButtons();
    engine::Routine moneyCounter(int kolicina);
    engine::Routine StarFromStage();

    /// All three bosses take one level from the starting stage: 1 below 4, 2 to stage 6, then 3.
    static BossLevels BossLevelsFor(int stage);

private:
    StarCounter counter_;
};

}  // namespace mokiri
