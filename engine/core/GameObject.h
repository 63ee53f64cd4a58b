#pragma once
// Scene objects: a name, a place in the tree, an active flag, a transform and components.
//
/// Ownership: a live object is owned by its parent, or by its scene when it is a root. Objects
/// built by the content loader start detached (owned by a unique_ptr, no callbacks) and go live
/// when attached to a live parent or scene; that is when Awake and OnEnable run.
/// Never delete an object: call engine::Destroy, which takes effect at the end of the frame.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reflect/Value.h"

namespace engine {

class Scene;
struct TypeInfo;

enum class Space { Self, World };

class GameObject : public Handled {
public:
    /// A live object under `parent`, or a root of the active scene when `parent` is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    /// A detached object (no callbacks until attached).
    static std::unique_ptr<GameObject> CreateDetached(std::string name);
    ~GameObject() override;

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    const std::string& Layer() const { return layer_; }
    void SetLayer(std::string layer);
    /// The layer as a small number (LayerIndex of its name), for checks made every frame.
    uint32_t LayerId() const { return layerId_; }

    // ---- tree
    GameObject* Parent() const { return parent_; }
    Scene* GetScene() const { return scene_; }
    bool Live() const { return live_; }
    std::size_t ChildCount() const { return children_.size(); }
    GameObject* Child(std::size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    /// Moves under `parent` (null: a root of this object's scene). With keepWorld the world
    /// position, rotation and scale are kept; else the local values are.
    void SetParent(GameObject* parent, bool keepWorld = true);
    /// Takes ownership of a detached object as the last child; it goes live if this one is.
    GameObject* AddChild(std::unique_ptr<GameObject> child);
    int SiblingIndex() const;
    /// Child by relative path "GunsHolder/MainGuns/Level1"; inactive objects are found too.
    GameObject* Find(std::string_view path) const;
    /// First descendant (depth first) with this name.
    GameObject* FindDeep(std::string_view name) const;
    /// "Root/Child/Grandchild" from the scene root.
    std::string Path() const;
    bool IsChildOf(const GameObject& ancestor) const;

    // ---- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool Destroying() const { return destroying_; }

    // ---- transform (positions in world units, angles in degrees)
    Vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(Vec3 p);
    Vec3 LocalEulerAngles() const { return localEuler_; }
    void SetLocalEulerAngles(Vec3 e);
    Vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(Vec3 s);
    Vec3 Position() const { return World().t; }
    void SetPosition(Vec3 p);
    /// World rotation; exact for rotations about z, which is all a 2D scene uses.
    Vec3 EulerAngles() const;
    void SetEulerAngles(Vec3 e);
    Vec3 LossyScale() const;
    void Translate(Vec3 delta, Space space = Space::Self);
    void Rotate(Vec3 eulerDelta);
    Vec3 Up() const { return World().Direction({0, 1, 0}).Normalized(); }
    Vec3 Right() const { return World().Direction({1, 0, 0}).Normalized(); }
    Vec3 TransformPoint(Vec3 local) const { return World().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return World().Inverse().Point(world); }
    Vec3 TransformDirection(Vec3 d) const { return World().Direction(d); }
    const Affine& World() const;
    /// Changes whenever this object's world transform may have changed (colliders, renderers):
    /// a stamp given each time the world transform is worked out again, so marking a moved
    /// branch costs one walk a frame however often it is moved.
    uint64_t TransformVersion() const;

    // ---- components
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args);
    /// Adds a component by registered content name; null when the name is unknown.
    Component* AddComponent(std::string_view typeName);
    template <typename T>
    T* GetComponent() const;
    template <typename T>
    std::vector<T*> GetComponents() const;
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <typename T>
    T* GetComponentInParent() const;
    Component* GetComponent(const TypeInfo& type) const;
    Component* GetComponent(std::string_view typeName) const;
    std::size_t ComponentCount() const { return components_.size(); }
    Component* ComponentAt(std::size_t i) const { return components_[i].get(); }

    // ---- messages
    /// Calls operation `name` on every component of this object that has it; ignored when none
    /// has. Returns how many components took it.
    int SendMessage(std::string_view name, const Value& arg = {});
    /// The same for this object and all its descendants (active ones only).
    int BroadcastMessage(std::string_view name, const Value& arg = {});

private:
    friend class Engine;
    friend class Scene;
    friend class Component;
    explicit GameObject(std::string name) : name_(std::move(name)) {}

    Component* Adopt(std::unique_ptr<Component> c, const TypeInfo* type);
    void MarkTransformDirty();
    void SetSceneRecursive(Scene* scene);
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    std::string tag_ = "Untagged";
    std::string layer_ = "Default";
    uint32_t layerId_ = 0;  // LayerIndex("Default")
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool live_ = false;
    bool destroying_ = false;

    Vec3 localPosition_;
    Vec3 localEuler_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable bool worldDirty_ = true;
    mutable uint64_t transformVersion_ = 0;  // 0: the world transform was never worked out
};

/// A number for each layer name, from 0 for "Default", the same for the whole program run.
uint32_t LayerIndex(std::string_view layer);

/// Ends an object (and its subtree) at the end of this frame, or `delay` scaled seconds later.
void Destroy(GameObject* object, double delay = 0);
void Destroy(Component* component);
/// Keeps a root object alive across scene loads.
void KeepAcrossLoads(GameObject* object);
/// The first object with this name in the loaded scenes (active ones, depth first), or null.
GameObject* FindObject(std::string_view name);
/// An object by path from a scene root ("PlaneHolder/Plane/GunsHolder"), active or not.
GameObject* FindPath(std::string_view path);

}  // namespace engine

#include "engine/core/GameObject.inl"
