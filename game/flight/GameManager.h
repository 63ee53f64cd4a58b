#pragma once
// The scroll rig: it climbs along its own up axis while the flight runs, carrying the camera rig,
// the playfield bounds and everything that must stay on screen.
#include "engine/core/Component.h"

namespace mokiri {

class GameManager : public engine::Component {
public:
    static inline bool canMove = false;
    static GameManager* Instance();

    float speed = 4.0f;  // units per second; lowered and raised by the death, revival and bosses
    bool bossTime = false;

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;
};

}  // namespace mokiri
