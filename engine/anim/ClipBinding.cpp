/*
 * Connects a clip's curves and events to live objects, then plays them by time. Bind must come
 * first: it sorts the curves into transforms grouped by object, fields and active flags, and lists
 * the receivers of each event. Apply then samples the curves at a time and writes them in that
 * order, and FireEvents calls the receivers of the events in a span. Both can set off outside
 * code, so after such a call they ask the player whether the play is still running and give up
 * with false once it has ended.
 */
#include "engine/anim/ClipBinding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

namespace {

constexpr float Color::*kChannels[4] = {&Color::r, &Color::g, &Color::b, &Color::a};

/// A string key's value goes through the field's own reader; a refusal is worth a line.
struct StepReader : FieldReader {
    void ResolveLater(const std::string&, std::function<void(GameObject*)>) override {}
    void Error(const std::string& reason) override { Log("Animation: a string key was refused: ", reason); }
};

std::string Seconds(float t) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", static_cast<double>(t));
    return buffer;
}

}  // namespace

// Clearing keeps the vectors' capacity, so a binding that is bound again can reuse its storage.
void ClipBinding::Unbind() {
    clip_ = nullptr;
    transforms_.clear();
    groups_.clear();
    targets_.clear();
    receivers_.clear();
    eventFirst_.clear();
}

void ClipBinding::Bind(const Clip& clip, GameObject& root, const AnimationPlayer& player) {
    // The label names the player's path, which costs a string: worked out only for a problem.
    Bind(clip, root, [&](const std::string& line) { Log(player.Label(), ": clip '", clip.resourcePath, "': ", line); });
}

// Targets point into clip.curves and FireEvents reads clip.events, so the clip must stay alive
// until this binding is unbound, rebound or gone.
void ClipBinding::Bind(const Clip& clip, GameObject& root, const std::function<void(const std::string&)>& problem) {
    Unbind();
    clip_ = &clip;
    std::vector<std::string> reported;  // one line per missing thing, however many curves name it
    auto report = [&](const std::string& key, const std::string& line) {
        if (std::find(reported.begin(), reported.end(), key) != reported.end()) return;
        reported.push_back(key);
        problem(line);
    };

    // Bound for every object a template spawn makes: the lists are sized once, and the sorting
    // space is kept from bind to bind (the game binds on one thread).
    static thread_local std::vector<Target> transforms, actives;
    std::size_t transformCurves = 0;
    for (const Curve& c : clip.curves) transformCurves += IsTransformChannel(c.channel) ? 1 : 0;
    transforms_.reserve(transformCurves);
    groups_.reserve(transformCurves);
    targets_.reserve(clip.curves.size() - transformCurves);
    eventFirst_.reserve(clip.events.size() + 1);
    for (const Curve& c : clip.curves) {
        GameObject* o = c.path.empty() ? &root : root.Find(c.path);
        if (!o) {
            report("path:" + c.path, "'" + c.path + "' does not exist below it; its curves are skipped");
            continue;
        }
        Target t;
        t.curve = &c;
        t.object.Reset(o);
        if (IsTransformChannel(c.channel)) {
            transforms.push_back(t);
            continue;
        }
        if (c.channel == Channel::Active) {
            actives.push_back(t);
            continue;
        }
        Component* comp = o->GetComponent(*c.componentType);
        if (!comp) {
            const std::string who = c.path.empty() ? root.Name() : c.path;
            report("comp:" + c.path + ":" + c.componentType->name,
                   "'" + who + "' has no " + c.componentType->name + " for '" + c.property + "'; the curve is skipped");
            continue;
        }
        t.component.Reset(comp);
        // A raw address inside the component, usable only while the Ref beside it still resolves;
        // ApplyField checks that first.
        t.address = c.field->address(*comp);
        targets_.push_back(t);
    }
    // Flags go last so that, when a callback ends the play, the fields have already been written
    // and only later flags are left out.
    targets_.insert(targets_.end(), actives.begin(), actives.end());

    // One write of position, rotation and scale per object, however many curves touch it.
    for (std::size_t i = 0; i < transforms.size(); ++i) {
        // Null here can mean that an earlier round already took this entry. With curves on A, B, A
        // the first round copies entries 0 and 2 and clears 2, the second copies B and the third
        // is skipped, giving groups (first 0, count 2) and (first 2, count 1). Clip order is kept
        // inside a group.
        GameObject* o = transforms[i].object.Get();
        if (!o) continue;
        TransformGroup g;
        g.object.Reset(o);
        g.first = static_cast<uint32_t>(transforms_.size());
        for (std::size_t j = i; j < transforms.size(); ++j)
            if (transforms[j].object.Get() == o) {
                transforms_.push_back(transforms[j]);
                if (j != i) transforms[j].object.Reset();
            }
        g.count = static_cast<uint32_t>(transforms_.size()) - g.first;
        groups_.push_back(g);
    }
    // The scratch lists are shared by every bind on this thread; entries left behind would turn up
    // as targets of the next one.
    transforms.clear();
    actives.clear();

    // Starts a table of running totals: events with 2, 0 and 1 receivers give 0, 2, 2, 3, so an
    // event without receivers has two equal bounds.
    eventFirst_.push_back(0);
    for (const ClipEvent& e : clip.events) {
        bool any = false;
        for (std::size_t i = 0; i < root.ComponentCount(); ++i) {
            Component* comp = root.ComponentAt(i);
            const OperationInfo* op = comp->Type() ? comp->Type()->FindOperation(e.operation) : nullptr;
            if (!op) continue;
            // Set before the argument check, so a receiver refused for its argument isn't also
            // reported as a missing operation.
            any = true;
            if (!e.arg.ConvertsTo(op->arg)) {
                report("arg:" + e.operation + ":" + comp->TypeName(),
                       "event '" + e.operation + "' passes " + ArgKindName(e.arg.Kind()) + " but " + comp->TypeName() +
                           "." + e.operation + " takes " + ArgKindName(op->arg) + "; that receiver is skipped");
                continue;
            }
            receivers_.push_back(Receiver{Ref<Component>(comp), op});
        }
        if (!any)
            report("op:" + e.operation, "no component of '" + root.Path() + "' has the operation '" + e.operation +
                                            "' (event at " + Seconds(e.time) + " s); the event does nothing");
        eventFirst_.push_back(static_cast<uint32_t>(receivers_.size()));
    }
}

// KeyAt never returns a negative index, so -1 differs from every key and forces the next write.
void ClipBinding::ResetSteps() {
    for (Target& t : targets_) t.lastKey = -1;
}

void ClipBinding::ApplyTransform(GameObject& o, const TransformGroup& g, const std::vector<Target>& targets,
                                 double time) {
    // Starts from the object's present values so that axes without a curve survive: a lone
    // PositionX curve changes p.x and writes y and z back as they were. Where two curves set the
    // same axis, the later one in the clip wins.
    Vec3 p = o.LocalPosition(), r = o.LocalEulerAngles(), s = o.LocalScale();
    bool moved = false, turned = false, scaled = false;
    float v[4];
    for (uint32_t i = g.first; i < g.first + g.count; ++i) {
        const Curve& c = *targets[i].curve;
        c.Sample(time, v);
        switch (c.channel) {
            case Channel::PositionX:
                p.x = v[0];
                moved = true;
                break;
            case Channel::PositionY:
                p.y = v[0];
                moved = true;
                break;
            case Channel::PositionZ:
                p.z = v[0];
                moved = true;
                break;
            case Channel::Position:
                p = {v[0], v[1], v[2]};
                moved = true;
                break;
            case Channel::RotationX:
                r.x = v[0];
                turned = true;
                break;
            case Channel::RotationY:
                r.y = v[0];
                turned = true;
                break;
            case Channel::RotationZ:
                r.z = v[0];
                turned = true;
                break;
            case Channel::Rotation:
                r = {v[0], v[1], v[2]};
                turned = true;
                break;
            case Channel::ScaleX:
                s.x = v[0];
                scaled = true;
                break;
            case Channel::ScaleY:
                s.y = v[0];
                scaled = true;
                break;
            case Channel::ScaleZ:
                s.z = v[0];
                scaled = true;
                break;
            case Channel::Scale:
                s = c.width == 1 ? Vec3{v[0], v[0], v[0]} : Vec3{v[0], v[1], v[2]};
                scaled = true;
                break;
            default: break;
        }
    }
    // Only the parts a curve touched are set, so a clip that merely moves an object leaves its
    // rotation and scale alone.
    if (moved) o.SetLocalPosition(p);
    if (turned) o.SetLocalEulerAngles(r);
    if (scaled) o.SetLocalScale(s);
}

void ClipBinding::ApplyField(Target& t, double time) {
    Component* comp = t.component.Get();
    if (!comp) return;
    const Curve& c = *t.curve;
    float v[4];
    switch (c.channel) {
        case Channel::FieldFloat:
            c.Sample(time, v);
            *static_cast<float*>(t.address) = v[0];
            break;
        case Channel::FieldInt:
            // Rounds to the nearest integer, halves away from zero, where a plain cast would cut
            // 2.9 down to 2.
            c.Sample(time, v);
            *static_cast<int*>(t.address) = static_cast<int>(std::lround(v[0]));
            break;
        case Channel::FieldBool:
            // A blended value flips at the midpoint: going linearly from 0 to 1, the field turns
            // true at 0.5.
            c.Sample(time, v);
            *static_cast<bool*>(t.address) = v[0] >= 0.5f;
            break;
        case Channel::FieldColor:
            c.Sample(time, v);
            *static_cast<Color*>(t.address) = Color{v[0], v[1], v[2], v[3]};
            break;
        case Channel::FieldColorChannel:
            c.Sample(time, v);
            static_cast<Color*>(t.address)->*kChannels[c.colorChannel] = v[0];
            break;
        case Channel::FieldString: {
            const int key = static_cast<int>(c.KeyAt(time));
            // Written only when the key changes, so a value set by other code in between stands
            // until the next key or ResetSteps.
            if (key == t.lastKey) break;
            t.lastKey = key;
            // A plain string field is assigned in place: no allocation once its capacity fits.
            if (auto* text = c.field->As<std::string>(*comp); text && c.strings[key].is_string()) {
                *text = c.strings[key].get_ref<const std::string&>();
            } else {
                // Fields that aren't plain strings, and keys that aren't JSON strings, go through
                // the field's own loader.
                StepReader reader;
                c.field->load(*comp, c.strings[key], reader);
            }
            ComponentAccess::FieldWritten(*comp);
            break;
        }
        default: break;
    }
}

bool ClipBinding::Apply(double time, const AnimationPlayer& player, uint32_t serial) {
    for (const TransformGroup& g : groups_)
        if (GameObject* o = g.object.Get()) ApplyTransform(*o, g, transforms_, time);
    for (Target& t : targets_) {
        if (t.curve->channel != Channel::Active) {
            ApplyField(t, time);
            continue;
        }
        GameObject* o = t.object.Get();
        if (!o || o->Destroying()) continue;
        // Flags step from key to key, whatever the curve's interpolation. Indexing values by the
        // key alone relies on one float per key.
        const int key = static_cast<int>(t.curve->KeyAt(time));
        if (key == t.lastKey) continue;
        // Stored before SetActive, whose callbacks may lead to a new Bind that replaces the
        // targets; nothing reads t after that call.
        t.lastKey = key;
        // Activation runs callbacks that may change anything, this player included.
        o->SetActive(t.curve->values[key] >= 0.5f);
        if (!player.StillRunning(serial)) return false;
    }
    return true;
}

// True means that nothing ended the play, which includes having no clip or no events.
bool ClipBinding::FireEvents(double from, double to, bool includeFrom, const AnimationPlayer& player, uint32_t serial) {
    if (!clip_ || clip_->events.empty()) return true;
    return clip_->ForEachEventIn(from, to, includeFrom, [&](std::size_t i) {
        const ClipEvent& e = clip_->events[i];
        // The running check that ends each round has to come before the next read of receivers_,
        // because a receiver may cause a new Bind that replaces these lists.
        for (uint32_t r = eventFirst_[i]; r < eventFirst_[i + 1]; ++r) {
            Component* comp = receivers_[r].component.Get();
            if (!comp || comp->Destroying()) continue;
            receivers_[r].op->call(*comp, e.arg);
            // The receiver may have stopped, restarted, deactivated or destroyed this player.
            if (!player.StillRunning(serial)) return false;
        }
        return true;
    });
}

}  // namespace engine
