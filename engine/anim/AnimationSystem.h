#pragma once
// The animation phase of the frame (phase 6): every active, enabled Animation and Animator
// advances by the frame's scaled time (or real time, in unscaled mode) times its speed, writes
// its curves and fires the events its clips passed.
//
/// Ownership and lifetime: one AnimationSystem per Engine, made after the engine and destroyed
/// before it (a member declared after the Engine does both, or keep what Attach returns). It
/// adds itself to the engine, adopts the players that are already live, owns the ClipLibrary
/// every player reads from, and on destruction detaches the players, which then stay inert.
///
/// Order and safety: players advance in the order they joined. A player made during the phase
/// (by an event that spawns) starts on the next frame. An event may play, stop or move any clip,
/// deactivate or destroy any object, its own included: the player it came from fires nothing
/// more this frame once that happened.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Engine.h"

namespace engine {

class AnimationPlayer;
class GameObject;

class AnimationSystem final : public EngineSystem {
public:
    /// `contentRoot` holds clips/ and animators/.
    AnimationSystem(Engine& engine, std::filesystem::path contentRoot);
    ~AnimationSystem() override;
    AnimationSystem(const AnimationSystem&) = delete;
    AnimationSystem& operator=(const AnimationSystem&) = delete;

    static std::unique_ptr<AnimationSystem> Attach(Engine& engine, std::filesystem::path contentRoot);
    /// The system of the running engine, or null.
    static AnimationSystem* Current();

    ClipLibrary& Library() { return library_; }
    Engine& GetEngine() const { return *engine_; }
    /// Players that joined and are not yet destroyed.
    std::size_t PlayerCount() const;

    // ---- EngineSystem
    void Animate(float dt) override;

    // ---- used by the players
    void Add(AnimationPlayer& player);
    void Remove(AnimationPlayer& player);
    /// Says once that a player is live with no system to join.
    static void ReportMissing(const GameObject& object);

private:
    Engine* engine_;
    AnimationSystem* previous_;
    ClipLibrary library_;
    std::vector<AnimationPlayer*> players_;  // null where one left during a pass
    bool holes_ = false;
};

}  // namespace engine
