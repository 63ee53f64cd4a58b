#pragma once
// Base of every game component. The engine calls the lifecycle hooks in the frame order of
// docs/ARCHITECTURE.md; a component never calls them on itself.
//
/// Lifecycle contract:
/// - Awake: once, when the object first becomes active in the hierarchy (at creation for an active
///   object), before OnEnable.
/// - OnEnable / OnDisable: whenever the component becomes (or stops being) enabled and active.
/// - Start: once, in the start phase of the first frame after it became enabled and active, after
///   every creation callback of the batch it was created in, before its first Update.
/// - Update, LateUpdate, FixedUpdate (per physics step): while enabled and active.
/// - OnDestroy: once, when its object (or the component itself) is destroyed. After Destroy() is
///   called a component receives no other callback.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/reflect/Value.h"
#include "engine/time/Routine.h"

namespace engine {

class GameObject;
class Collider;
struct TypeInfo;

class Component : public Handled {
public:
    Component() = default;
    ~Component() override = default;

    GameObject& gameObject() const { return *owner_; }
    /// The registered type (null for unregistered helper classes, which then take no messages).
    const TypeInfo* Type() const { return type_; }
    const std::string& TypeName() const;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    /// True once Destroy() was called on it or its object.
    bool Destroying() const { return destroying_; }

    // Delayed calls of this component's operations, by name, in scaled time.
    void Invoke(std::string_view operation, double delay);
    void InvokeRepeating(std::string_view operation, double delay, double interval);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view operation) const;

    // Timed routines owned by this component.
    /// Runs `routine` until its first wait, then on in the routine phase of later frames.
    void StartRoutine(Routine routine, std::string_view name = {});
    /// Starts the registered routine operation `name` (with an optional argument).
    void StartRoutine(std::string_view name, const Value& arg = {});
    void StopRoutine(std::string_view name);
    void StopAllRoutines();
    bool IsRoutineRunning(std::string_view name) const;

    /// Calls the registered operation `name` of this very component; false if it has none.
    bool Call(std::string_view operation, const Value& arg = {});

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions do nothing and note so: the frame then passes that component by.
    virtual void Update() { noUpdate_ = passFlagsChanged_ = true; }
    virtual void LateUpdate() { noLateUpdate_ = passFlagsChanged_ = true; }
    virtual void FixedUpdate() { noFixedUpdate_ = passFlagsChanged_ = true; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // The base versions do nothing and note so for the class: the visibility pass leaves out
    // renderers whose objects' classes have neither of their own.
    virtual void OnBecameVisible() { NoteUnheard(kNoVisible); }
    virtual void OnBecameInvisible() { NoteUnheard(kNoInvisible); }
    /// Another component was added to its object while the object is live.
    virtual void OnComponentAdded(Component& /*added*/) {}
    /// A registered field was written from outside the component after it went live (an
    /// animation's string key): a component that caches what it derives from a field hears it.
    virtual void OnFieldWritten() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class Engine;
    friend class Lifecycle;
    friend struct ComponentAccess;
    template <typename T>
    friend T* ComponentCast(Component* c);

    static constexpr uint8_t kNoVisible = 1, kNoInvisible = 2;
    void NoteUnheard(uint8_t callback);
    /// False once its class was found to have neither visibility callback of its own.
    bool MayHearVisibility() const;
    /// Counts the classes found so.
    static inline uint32_t unheardClasses_ = 0;

    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    bool registered_ = false;  // in the engine's update list
    bool noUpdate_ = false;    // its class has no Update of its own (found on the first call)
    bool noLateUpdate_ = false;
    bool noFixedUpdate_ = false;
    /// A class was just found to have no Update, LateUpdate or FixedUpdate of its own: the engine
    /// makes its pass lists again without it.
    static inline bool passFlagsChanged_ = false;
    uint32_t castIndex_ = 0;  // of its C++ type, for ComponentCast (0: not yet known)
};

/// `c` as a T, or null: dynamic_cast's answer, asked once per C++ type of component and kept,
/// so that finding components by type every frame walks no class hierarchy.
template <typename T>
T* ComponentCast(Component* c);

/// Gives engine modules (physics, render) access to the protected callbacks, so that game code
/// cannot call them by accident.
struct ComponentAccess {
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void TriggerExit(Component& c, Collider& other) { c.OnTriggerExit(other); }
    static void BecameVisible(Component& c) { c.OnBecameVisible(); }
    static void BecameInvisible(Component& c) { c.OnBecameInvisible(); }
    static bool MayHearVisibility(const Component& c) { return c.MayHearVisibility(); }
    static uint32_t UnheardClasses() { return Component::unheardClasses_; }
    static void ComponentAdded(Component& c, Component& added) { c.OnComponentAdded(added); }
    static void FieldWritten(Component& c) { c.OnFieldWritten(); }
    static void ApplicationPause(Component& c, bool paused) { c.OnApplicationPause(paused); }
    static void ApplicationQuit(Component& c) { c.OnApplicationQuit(); }
    static void FixedUpdate(Component& c) { c.FixedUpdate(); }
    static void Update(Component& c) { c.Update(); }
    static void LateUpdate(Component& c) { c.LateUpdate(); }
    static void Start(Component& c) { c.Start(); }
    static void Awake(Component& c) { c.Awake(); }
    static void OnEnable(Component& c) { c.OnEnable(); }
    static void OnDisable(Component& c) { c.OnDisable(); }
    static void OnDestroy(Component& c) { c.OnDestroy(); }
    static bool Started(const Component& c) { return c.started_; }
};

namespace detail {
/// A small number for each C++ type of component met so far, from 1.
uint32_t CastIndexOf(const std::type_info& type);

template <typename T>
struct CastTable {
    static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
    static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();
    // By cast index: the address offset from Component to T, kNotA, or kUnknown.
    static inline std::vector<std::ptrdiff_t> offsets;
};
}  // namespace detail

template <typename T>
T* ComponentCast(Component* c) {
    if constexpr (std::is_same_v<T, Component>) {
        return c;
    } else {
        if (!c) return nullptr;
        if (!c->castIndex_) c->castIndex_ = detail::CastIndexOf(typeid(*c));
        auto& offsets = detail::CastTable<T>::offsets;
        const std::size_t i = c->castIndex_;
        if (i >= offsets.size()) offsets.resize(i + 1, detail::CastTable<T>::kUnknown);
        std::ptrdiff_t& offset = offsets[i];
        if (offset == detail::CastTable<T>::kUnknown) {
            T* t = dynamic_cast<T*>(c);
            offset = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(c) : detail::CastTable<T>::kNotA;
        }
        if (offset == detail::CastTable<T>::kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(c) + offset);
    }
}

}  // namespace engine
