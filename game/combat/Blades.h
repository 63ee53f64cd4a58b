#pragma once
// The four saw blades of the plane: they spread out from its centre, turn round it for the
// plane's blades time and come back in. Children 0 to 3 of the object are the blades (left, up,
// right, down); while they spread every child plays its own default clip, which spins the blade
// on itself, and while they come in those clips are stopped. Switching the object off is left to
// the plane controller, which does it as the blades come in.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/time/Routine.h"

namespace mokiri {

class Blades : public engine::Component {
public:
    static constexpr int kBlades = 4;

    float speedOfRotation = 0;     // configured: degrees per second about the screen normal
    float diameterOfRotation = 0;  // configured: how far each blade moves out from the centre
    bool rotationActive = false;   // the blades turn round the plane
    float duration = 1.0f;         // seconds to spread out, and seconds to come back in
    int NumberOfChildren = 0;      // counted when the component starts

    /// Sent by the plane controller right after it shows the blades. A second one while a cycle
    /// runs starts a second spreading alongside.
    void Activate();
    engine::Routine SetStartPositionsOfBlades();
    engine::Routine DeactivateBlades();

protected:
    void Start() override;
    void Update() override;
    /// A cycle cut short (the plane destroyed while the blades turn) leaves nothing behind: the
    /// next one spreads from the centre, to the screen's left first, and does not turn early.
    void OnDisable() override;

private:
    enum class ChildClips { Play, Stop };
    /// For `duration`, every frame: the children's clips played or stopped, and blade i moved
    /// towards targets[i] by the fraction of `duration` gone so far.
    engine::Routine MoveBlades(std::array<engine::Vec3, kBlades> targets, ChildClips clips);
};

}  // namespace mokiri
