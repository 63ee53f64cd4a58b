#pragma once
// A clip bound to the object that plays it: every curve's target (the child object, and for a
// field the component and the field's address) and every event's receivers, resolved once. The
// per-frame path then does no name lookup and no allocation; a Ref guards each target, so a
// child or component destroyed since is skipped, never written.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/Ref.h"

namespace engine {

class AnimationPlayer;
class Component;
class GameObject;
struct OperationInfo;

class ClipBinding {
public:
    /// Resolves `clip` below `root`. A child path that names nothing, a component the target
    /// lacks, an event operation no component of `root` has (or one that takes another kind of
    /// argument) is logged here, once, naming `player`, the clip and the target; the curve or
    /// receiver is then left out.
    void Bind(const Clip& clip, GameObject& root, const AnimationPlayer& player);
    /// The same, with each problem handed to `problem` instead of the log (content checks).
    void Bind(const Clip& clip, GameObject& root, const std::function<void(const std::string&)>& problem);
    bool Bound() const { return clip_ != nullptr; }
    const Clip* BoundClip() const { return clip_; }
    void Unbind();

    /// Writes every curve's value at `time`. Returns false, leaving the rest unwritten, when a
    /// write (of an active flag) stopped `player` from running the play `serial` names.
    bool Apply(double time, const AnimationPlayer& player, uint32_t serial);
    /// Strings and active flags are written again by the next Apply even if their key is the
    /// same (they are otherwise written only when the key changes).
    void ResetSteps();

    /// Calls the receivers of the events a span passes (see Clip::ForEachEventIn). Returns false
    /// as soon as one of them stopped the play `serial` names.
    bool FireEvents(double from, double to, bool includeFrom, const AnimationPlayer& player, uint32_t serial);

    std::size_t TargetCount() const { return targets_.size(); }

private:
    struct Target {
        const Curve* curve = nullptr;
        Ref<GameObject> object;
        Ref<Component> component;
        void* address = nullptr;  // the field inside `component`
        int lastKey = -1;         // string and active curves: the key written last
    };
    struct Receiver {
        Ref<Component> component;
        const OperationInfo* op = nullptr;
    };
    struct TransformGroup {
        Ref<GameObject> object;
        uint32_t first = 0;  // into transforms_
        uint32_t count = 0;
    };

    static void ApplyTransform(GameObject& o, const TransformGroup& g, const std::vector<Target>& targets, double time);
    static void ApplyField(Target& t, double time);

    const Clip* clip_ = nullptr;
    std::vector<Target> transforms_;  // grouped by object
    std::vector<TransformGroup> groups_;
    std::vector<Target> targets_;  // fields, then active flags (whose writes run callbacks)
    std::vector<Receiver> receivers_;
    std::vector<uint32_t> eventFirst_;  // receivers of event i: [eventFirst_[i], eventFirst_[i + 1])
};

}  // namespace engine
