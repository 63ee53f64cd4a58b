/*
 * Plays the listed clips one at a time, each with its own playhead, speed and wrap mode that
 * outlast a play. Sync turns clip paths into states, Begin and Halt make a state current or rewind
 * it, and Advance moves the current one each frame: pose first, then events, then the hand-over to
 * the queue. Event handlers may call back into the player in the middle of a step. For that reason
 * changes of the current clip or its position call Changed(), and Advance hands the Serial() it
 * took at the start of a step to the binding.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimJson.h"
#include "engine/anim/ClipLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/Register.h"

namespace engine {

namespace {
// The names given here are what content uses, so renaming one breaks the files that mention it.
// "playing" reads as null while no clip is current.
const Register<Animation> kRegister = Register<Animation>("Animation")
                                          .Field("clips", &Animation::clips, NameKind::Clip)
                                          .Field("defaultClip", &Animation::defaultClip)
                                          .Field("playAutomatically", &Animation::playAutomatically)
                                          .Field<std::string>("updateMode", &Animation::updateMode)
                                          .Op("Play", &Animation::OpPlay)
                                          .Op("PlayQueued", &Animation::OpPlayQueued)
                                          .Op("Stop", &Animation::OpStop)
                                          .Live("playing", [](const Animation& a) -> nlohmann::json {
                                              const AnimationState* s = a.CurrentState();
                                              if (!s) return nullptr;
                                              return {{"clip", s->Name()}, {"time", s->Time()}, {"speed", s->Speed()}};
                                          });
}  // namespace

void AnimationState::SetTime(double seconds) {
    // With length 2, a request for 5 lands on 2 and one for -1 on 0.
    head_.time = std::clamp(seconds, 0.0, static_cast<double>(Length()));
    head_.fresh = true;
    // A clip that is not playing only remembers the position; no pose is written until it is
    // played from there.
    if (playing_) {
        dirty_ = true;
        owner_->Changed();  // events of a step in flight belong to the old position
    }
}

// ---------------------------------------------------------------- clips

void Animation::Sync() {
    // synced_ makes repeated calls cheap and picks up entries appended later; changes to entries
    // already counted go unnoticed.
    if (synced_ >= clips.size()) return;
    ClipLibrary* library = Library();
    // Returns without counting anything, so a later call tries the same entries again.
    if (!library) return;
    for (; synced_ < clips.size(); ++synced_) {
        const Clip* clip = library->FindClip(clips[synced_]);
        if (!clip) continue;  // the library said why
        if (Find(clip->name)) {
            Log(Label(), ": two clips are named '", clip->name, "'; '", clip->resourcePath, "' is left out");
            continue;
        }
        // Each state has its own allocation because current_ and queue_ hold plain pointers that
        // must survive growth of states_. The constructor is private, which rules out make_unique.
        states_.push_back(std::unique_ptr<AnimationState>(new AnimationState(*this, *clip)));
    }
}

void Animation::AddClip(std::string_view resourcePath) {
    clips.emplace_back(resourcePath);
    Sync();
}

// Neither loads clips nor logs, unlike State(), so a clip added to the list but not yet synced is
// not found.
AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : states_)
        if (s->clip_->name == name || s->clip_->resourcePath == name) return s.get();
    return nullptr;
}

AnimationState* Animation::State(std::string_view name) {
    Sync();
    AnimationState* s = Find(name);
    if (!s) Log(Label(), ": no clip named '", name, "'");
    return s;
}

AnimationState* Animation::DefaultState() {
    Sync();
    // A default name that matches nothing gives null; it does not fall back to the first clip.
    if (!defaultClip.empty()) return State(defaultClip);
    if (states_.empty()) {
        Log(Label(), ": no clip to play");
        return nullptr;
    }
    return states_.front().get();
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->playing_;
}

// ---------------------------------------------------------------- play and stop

void Animation::Begin(AnimationState& s) {
    // Targets are resolved on the first play and reused by later ones until Rebind drops them.
    if (!s.binding_.Bound()) s.binding_.Bind(*s.clip_, gameObject(), *this);
    // With speed -1, length 2 and time 0, play starts at 2; from 0 it would have nothing left to
    // run.
    if (s.speed_ < 0 && s.head_.time <= 0) s.head_.time = s.Length();
    s.head_.fresh = true;
    // The playhead is cleared piece by piece to keep its time, which a caller may have set before
    // Play.
    s.head_.travelled = 0;
    s.head_.turned = false;
    s.playing_ = true;
    // Gets the first pose written even when the speed is 0 and the head does not move.
    s.dirty_ = true;
    s.binding_.ResetSteps();
    current_ = &s;
    Changed();
}

// Rewinds the playhead without writing a pose, so the object stays as last posed. The queue is
// left to the callers, since Advance still needs it after a clip ends.
void Animation::Halt(AnimationState& s) {
    s.playing_ = false;
    s.dirty_ = false;
    s.head_ = Playhead{};
    if (current_ == &s) current_ = nullptr;
    Changed();
}

bool Animation::Play() {
    AnimationState* s = DefaultState();
    return s && Play(s->Name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* s = State(name);
    if (!s) return false;
    // Leaves before the queue is emptied, so playing the current clip again keeps what waits
    // behind it.
    if (s == current_) return true;
    if (current_) Halt(*current_);
    queue_.clear();
    Begin(*s);
    return true;
}

void Animation::PlayQueued(std::string_view name) {
    AnimationState* s = State(name);
    if (!s) return;
    if (!current_) {
        Begin(*s);
        return;
    }
    // Duplicates are kept: a clip queued twice plays twice, and the current clip may be queued
    // behind itself.
    queue_.push_back(s);
}

void Animation::Stop() {
    queue_.clear();
    if (current_) Halt(*current_);
}

void Animation::Stop(std::string_view name) {
    AnimationState* s = State(name);
    if (!s) return;
    // Stopping the current clip drops everything queued; stopping a waiting one removes only its
    // own entries. Halt then rewinds even a clip that was idle.
    if (s == current_) queue_.clear();
    std::erase(queue_, s);
    Halt(*s);
}

void Animation::Sample() {
    if (current_) current_->binding_.Apply(current_->head_.time, *this, Serial());
}

void Animation::Rebind() {
    for (auto& s : states_) s->binding_.Unbind();
    // Only the current clip is bound at once, because Advance relies on the binding made in Begin;
    // the others are bound when they next begin.
    if (current_) current_->binding_.Bind(*current_->clip_, gameObject(), *this);
    Changed();
}

void Animation::OpPlay(std::string name) {
    if (name.empty())
        Play();
    else
        Play(name);
}
void Animation::OpPlayQueued(std::string name) { PlayQueued(name); }
void Animation::OpStop() { Stop(); }

// ---------------------------------------------------------------- lifecycle

void Animation::Awake() {
    ReadUpdateMode();
    Sync();
}

void Animation::OnEnable() {
    Sync();
    // A clip still current is not restarted. The test for states avoids the "no clip to play" log
    // line on an object without clips.
    if (playAutomatically && !current_ && !states_.empty()) Play();
}

void Animation::ForgetSystem() {
    // The queue and current_ point into states_, so they are cleared with it. Resetting synced_
    // lets the next Sync build all states anew, with default speeds and positions.
    queue_.clear();
    current_ = nullptr;
    states_.clear();
    synced_ = 0;
    Changed();
}

void Animation::Advance(float dt) {
    double seconds = dt;
    // Most frames need one round; another follows only when a clip ends and a queued one takes
    // over.
    for (int hop = 0; hop < kMaxHandOversPerFrame && current_; ++hop) {
        AnimationState& s = *current_;
        const uint32_t serial = Serial();
        const double delta = seconds * s.speed_;
        const double length = s.Length();
        // With no time or no speed nothing is walked, so no events fire; a pose is written only
        // after a start or a jump.
        if (delta == 0) {
            if (s.dirty_) {
                s.dirty_ = false;
                s.binding_.Apply(s.head_.time, *this, serial);
            }
            return;
        }
        // Pose first, at where this frame ends; then the events passed on the way, in order.
        const Playhead before = s.head_;
        const WalkResult moved = Walk(s.head_, delta, length, s.wrap_);
        s.dirty_ = false;
        if (!s.binding_.Apply(s.head_.time, *this, serial)) return;
        if (!s.clip_->events.empty()) {
            // Events are found by walking a copy of the old playhead. The real one already stands
            // at the frame's end, so handlers read the final time, and a jump they make is not
            // overwritten.
            Playhead replay = before;
            const WalkResult fired = Walk(replay, delta, length, s.wrap_, [&](double from, double to, bool include) {
                return s.binding_.FireEvents(from, to, include, *this, serial);
            });
            // Leaves the player just as the event handler set it up, without finishing the clip or
            // touching the queue.
            if (fired.stopped) return;
        }
        if (!moved.finished) return;
        Halt(s);
        if (queue_.empty()) return;
        AnimationState* next = queue_.front();
        queue_.erase(queue_.begin());
        Begin(*next);
        // The leftover is in clip time and is turned back into seconds: at 0.9 of a clip of length
        // 1, speed 2 and a frame of 0.1 s overshoot by 0.1, leaving the next clip 0.05 s.
        seconds = moved.leftover / std::fabs(static_cast<double>(s.speed_));
    }
}

}  // namespace engine
