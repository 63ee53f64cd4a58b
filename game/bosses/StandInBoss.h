#pragma once
// The boss holder a stage summons until the real bosses fly: it tells the level generator the
// ground it needs, comes down into view when called, keeps its height over the climbing camera,
// and clears the stage once every one of its weak points (each an `Enemy`, which takes the hits,
// shoots back and drops stars) is destroyed.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Register.h"
#include "engine/time/Routine.h"

namespace mokiri {

class Enemy;

class StandInBoss final : public engine::Component {
public:
    int availableTerrainType = -1;  // configured: -1 any ground, 0 open land, 2 open water
    float arrivalSeconds = 2.5f;    // configured: the descent into view
    float arrivalHeight = 30;       // configured: where the descent starts, above the camera
    float nextStageDelay = 3;       // configured: from the last weak point to the next stage

    bool arrived = false;
    bool defeated = false;
    int cameraOffsetY = 0;

    void GetAvailableTerrainType();
    void AdjustSpeed();
    void SetCameraOffsetY();
    void DestroyTerrains();

protected:
    void LateUpdate() override;

private:
    engine::Routine Arrive();
    bool WeakPointsLeft() const;

    std::vector<engine::Ref<Enemy>> weakPoints_;  // found once, at the arrival
};

}  // namespace mokiri
