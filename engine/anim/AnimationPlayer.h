#pragma once
// The common base of the two players, Animation (clips by name) and Animator (a state machine):
// their update mode, their place in the AnimationSystem, and the serial that tells an event in
// flight whether the play it belongs to is still going.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace engine {

class AnimationSystem;
class ClipLibrary;

enum class UpdateMode : uint8_t {
    Scaled,    // game time: stands still at time scale 0
    Unscaled,  // real time: runs in the pause menu too
};

class AnimationPlayer : public Component {
public:
    ~AnimationPlayer() override;

    /// Configured: "scaled" (the default) or "unscaled". Read when the player wakes; change it
    /// later with SetUpdateMode.
    std::string updateMode = "scaled";

    UpdateMode Mode() const { return mode_; }
    void SetUpdateMode(UpdateMode mode);

    /// True while the play step `serial` began may go on: the player is not being destroyed, is
    /// active and enabled, and nothing has started, stopped or moved its clip since.
    bool StillRunning(uint32_t serial) const;

    /// "Animation on 'Holder/AnimationHolder'", for messages.
    std::string Label() const;

protected:
    /// Joins the running AnimationSystem on first use; null (said once) when none is running.
    AnimationSystem* System();
    /// The system's clip library, or null.
    ClipLibrary* Library();

    /// Advances by `dt` seconds of the player's own time (scaled or not), applies, fires events.
    virtual void Advance(float dt) = 0;
    /// The system is going away: drop every pointer into its library.
    virtual void ForgetSystem() = 0;

    /// Marks a start, stop or jump: events of a step in flight stop firing.
    void Changed() { ++serial_; }
    uint32_t Serial() const { return serial_; }

    /// Reads `updateMode`; an unknown word is reported and taken as "scaled".
    void ReadUpdateMode();

private:
    friend class AnimationSystem;
    AnimationSystem* system_ = nullptr;
    int slot_ = -1;
    uint32_t serial_ = 0;
    UpdateMode mode_ = UpdateMode::Scaled;
};

}  // namespace engine
