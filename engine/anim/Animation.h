#pragma once
// The clip player: plays the clips it lists by name, one at a time, with a queue, and keeps a
// speed and a position per clip.
//
/// Content fields: `clips` (clip resource paths), `defaultClip` (a clip's name or path; empty:
/// the first clip), `playAutomatically` (play the default clip whenever the object becomes
/// active with nothing playing; default true), `updateMode` ("scaled" or "unscaled").
///
/// A clip is named by its file's last path segment ("LaserLaunch" for "Boss/LaserLaunch").
/// Play rules:
/// - Play(name) on a clip that is playing lets it go on; otherwise the clip playing now stops
///   (rewinding to 0), the queue is emptied, and the clip starts from its own time: 0 unless the
///   caller put it elsewhere. A backward clip (speed < 0) standing at 0 starts from its end.
/// - A clip in wrap mode "once" stops at its end (in its direction of play), keeps the end pose
///   and rewinds to 0; the first queued clip then starts in the same frame with the time left.
///   "loop", "pingpong" and "clampForever" clips play until stopped.
/// - Events fire once each time play passes them, in either direction: at 0 when a play starts
///   there, exactly at the end, once per loop. An event may stop, play or move any clip and
///   deactivate or destroy the object; this player then fires nothing more this frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationPlayer.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/Playhead.h"

namespace engine {

class Animation;

/// One clip of an Animation: its speed, position and wrap mode, kept while it is not playing.
/// Owned by its Animation; valid while the Animation and the AnimationSystem both live.
class AnimationState {
public:
    const std::string& Name() const { return clip_->name; }
    const Clip& GetClip() const { return *clip_; }
    float Length() const { return clip_->length; }

    float Speed() const { return speed_; }
    /// Negative plays backwards. Takes effect from the next frame's step.
    void SetSpeed(float speed) { speed_ = speed; }
    double Time() const { return head_.time; }
    /// A jump (clamped to 0 .. length): the events in between do not fire; one exactly at the
    /// new position fires when play goes on from there.
    void SetTime(double seconds);
    double NormalizedTime() const { return Length() > 0 ? head_.time / Length() : 0.0; }
    void SetNormalizedTime(double normalized) { SetTime(normalized * Length()); }
    WrapMode Wrap() const { return wrap_; }
    void SetWrap(WrapMode wrap) { wrap_ = wrap; }
    bool IsPlaying() const { return playing_; }

private:
    friend class Animation;
    AnimationState(Animation& owner, const Clip& clip) : owner_(&owner), clip_(&clip), wrap_(clip.wrap) {}

    Animation* owner_;
    const Clip* clip_;
    Playhead head_;
    float speed_ = 1;
    WrapMode wrap_;
    bool playing_ = false;
    bool dirty_ = false;  // the pose at head_ is not written yet
    ClipBinding binding_;
};

class Animation final : public AnimationPlayer {
public:
    /// More clip hand-overs than this in one frame (a queue of empty clips) wait for the next.
    static constexpr int kMaxHandOversPerFrame = 16;

    std::vector<std::string> clips;
    std::string defaultClip;
    bool playAutomatically = true;

    /// Plays the default clip / the named clip (see the rules above); false, with a log line,
    /// when there is no such clip.
    bool Play();
    bool Play(std::string_view name);
    /// Plays `name` once what plays now (and what was queued before) has finished; at once
    /// when nothing plays.
    void PlayQueued(std::string_view name);
    /// Stops the clip playing now and empties the queue. The pose stays; clips rewind to 0.
    void Stop();
    /// Stops `name` if it plays (emptying the queue), and rewinds it.
    void Stop(std::string_view name);
    bool IsPlaying() const { return current_ != nullptr; }
    bool IsPlaying(std::string_view name) const;

    /// The clip's state, or null (with a log line) when there is no clip of that name.
    AnimationState* State(std::string_view name);
    AnimationState* DefaultState();
    /// The clip playing now, or null.
    AnimationState* CurrentState() const { return current_; }
    /// Writes the pose of the clip playing now at its position, at once.
    void Sample();
    /// Resolves the clips' targets again on their next play (after the object's children
    /// were replaced).
    void Rebind();
    /// Adds a clip by resource path (as if listed in `clips`).
    void AddClip(std::string_view resourcePath);

    // Operations for events and buttons: "Play" (a clip name; "" plays the default),
    // "PlayQueued" (a clip name), "Stop".
    void OpPlay(std::string name);
    void OpPlayQueued(std::string name);
    void OpStop();

protected:
    void Awake() override;
    void OnEnable() override;
    void Advance(float dt) override;
    void ForgetSystem() override;

private:
    friend class AnimationState;
    void Sync();
    AnimationState* Find(std::string_view name) const;
    void Begin(AnimationState& s);
    void Halt(AnimationState& s);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::size_t synced_ = 0;  // entries of `clips` already loaded (or refused)
    AnimationState* current_ = nullptr;
    std::vector<AnimationState*> queue_;
};

}  // namespace engine
