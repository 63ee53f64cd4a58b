/*
 * Implements the object tree: ownership and parenting, name lookup, transforms, components and
 * messages. A parent or a scene owns each attached object, and moving one hands over that
 * ownership and updates the scene pointer of its whole subtree. Structure changes on a live object
 * are passed to the current Engine, which runs the lifecycle callbacks; a detached object just
 * stores its state until it goes live. World transforms are worked out when asked for, and setters
 * only mark the subtree as out of date.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"
#include "engine/reflect/TypeInfo.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto object = CreateDetached(std::move(name));
    if (parent) return parent->AddChild(std::move(object));
    Scene* scene = Engine::Current().ActiveScene();
    // With no scene loaded, an empty one is made so that the new root has an owner.
    if (!scene) scene = &Engine::Current().NewEmptyScene("Untitled");
    return scene->AddRoot(std::move(object));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::unique_ptr<GameObject>(new GameObject(std::move(name)));
}

GameObject::~GameObject() {
    // Children first, then components: the reverse of construction.
    children_.clear();
    components_.clear();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    // Parent and scene are set before GoLive, so the child's Awake can already look upwards.
    raw->parent_ = this;
    raw->SetSceneRecursive(scene_);
    raw->MarkTransformDirty();
    children_.push_back(std::move(child));
    // Under a parent that is not live the child gets no callbacks yet; it goes live together with
    // that tree.
    if (live_) Engine::Current().GoLive({raw});
    return raw;
}

void GameObject::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& c : children_) c->SetSceneRecursive(scene);
}

// Hands ownership to the caller, so dropping the result destroys the object. Null means it had
// neither a parent nor a scene that gave it up. scene_ still names the old scene until the caller
// sets it.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& siblings = parent_->children_;
        auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& p) { return p.get() == this; });
        std::unique_ptr<GameObject> self = std::move(*it);
        siblings.erase(it);
        parent_ = nullptr;
        return self;
    }
    if (scene_) return scene_->TakeRoot(this);
    return nullptr;
}

void GameObject::SetParent(GameObject* parent, bool keepWorld) {
    // Refuses a parent from the object's own subtree, which would close a loop and leave the tree
    // without an owner.
    if (parent == parent_ || parent == this || (parent && parent->IsChildOf(*this))) return;
    if (!live_) {
        Log("GameObject: SetParent on a detached object is not supported: ", name_);
        return;
    }
    // Read before detaching, because these values depend on the old parents.
    Vec3 worldPos = Position();
    Vec3 worldEuler = EulerAngles();
    Vec3 worldScale = LossyScale();
    const bool wasActive = activeInHierarchy_;
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<GameObject> self = DetachFromParent();
    if (!self) return;
    if (parent) {
        parent_ = parent;
        SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else {
        SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
    }
    MarkTransformDirty();
    if (keepWorld) {
        SetPosition(worldPos);
        SetEulerAngles(worldEuler);
        Vec3 parentScale = parent ? parent->LossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. When the
        // parent's scale is almost zero the world scale is used as it is, to avoid dividing by it.
        auto safeDiv = [](float a, float b) { return std::fabs(b) > 1e-6f ? a / b : a; };
        SetLocalScale({safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                       safeDiv(worldScale.z, parentScale.z)});
    }
    // Callbacks run only when the effective state changes; a move between two active parents
    // causes none.
    const bool nowActive = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    if (nowActive && !wasActive) Engine::Current().ActivateTree(*this);
    if (!nowActive && wasActive) Engine::Current().DeactivateTree(*this);
}

int GameObject::SiblingIndex() const {
    // An object with neither parent nor scene searches its own children, finds no match and gets
    // 0.
    const auto& list = parent_ ? parent_->children_ : scene_ ? scene_->roots_ : children_;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

// Walks the path part by part from this object: "../Gun" looks for Gun among the siblings. Empty
// parts and "." are skipped, an empty path gives the object itself, and going above the root gives
// null.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty() && cur) {
        auto slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            cur = cur->parent_;
            continue;
        }
        const GameObject* next = nullptr;
        // The first match is final: when two children share a name, only the first is searched for
        // the rest of the path. Inactive children count.
        for (const auto& c : cur->children_)
            if (c->name_ == part && !c->destroying_) {
                next = c.get();
                break;
            }
        cur = next;
    }
    return const_cast<GameObject*>(cur);
}

// Searches a child's whole subtree before the next sibling, so a deep match under the first child
// wins over a direct second child.
GameObject* GameObject::FindDeep(std::string_view name) const {
    for (const auto& c : children_) {
        if (c->name_ == name && !c->destroying_) return c.get();
        if (auto* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

// Starts with the root's own name, while Find starts below its object: for "Level/Enemy/Gun", call
// Find("Enemy/Gun") on Level.
std::string GameObject::Path() const { return parent_ ? parent_->Path() + "/" + name_ : name_; }

// Looks at any depth above; an object is not a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
    for (const GameObject* p = parent_; p; p = p->parent_)
        if (p == &ancestor) return true;
    return false;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // The wish is stored in any case. For a detached object, or one under an inactive parent, it
    // takes effect when activation reaches it.
    if (!live_ || destroying_) return;
    const bool parentActive = !parent_ || parent_->activeInHierarchy_;
    if (!parentActive) return;
    if (active)
        Engine::Current().ActivateTree(*this);
    else
        Engine::Current().DeactivateTree(*this);
}

void GameObject::SetLayer(std::string layer) {
    // The index is taken first, since the next line moves the string away.
    layerId_ = LayerIndex(layer);
    layer_ = std::move(layer);
}

uint32_t LayerIndex(std::string_view layer) {
    // A handful of layers: a short list searched in order beats hashing.
    static std::vector<std::string> names{"Default"};
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == layer) return static_cast<uint32_t>(i);
    // Numbers follow first use in this process: "Default" is 0, and a first new name gets 1 and
    // keeps it. They can differ between runs, so they are not fit for saving.
    names.emplace_back(layer);
    return static_cast<uint32_t>(names.size() - 1);
}

// ---- transform

void GameObject::MarkTransformDirty() {
    // A clean object has a clean parent (working out a world transform works out the parent's
    // first), so the children of a dirty object are dirty already.
    if (worldDirty_) return;
    worldDirty_ = true;
    for (auto& c : children_) c->MarkTransformDirty();
}

namespace {
uint64_t gWorldStamps = 0;  // wide enough never to come round
}

const Affine& GameObject::World() const {
    if (worldDirty_) {
        Affine local = Affine::FromTRS(localPosition_, localEuler_, localScale_);
        // Asking the parent first brings every ancestor up to date, which keeps the rule that
        // MarkTransformDirty relies on.
        world_ = parent_ ? parent_->World() * local : local;
        worldDirty_ = false;
        // The counter is shared by all objects, so no two recalculations get the same stamp.
        transformVersion_ = ++gWorldStamps;
    }
    return world_;
}

uint64_t GameObject::TransformVersion() const {
    // Brings a pending change in first. Several setter calls between two reads show up as one new
    // version.
    World();
    return transformVersion_;
}

void GameObject::SetLocalPosition(Vec3 p) {
    localPosition_ = p;
    MarkTransformDirty();
}

void GameObject::SetLocalEulerAngles(Vec3 e) {
    localEuler_ = e;
    MarkTransformDirty();
}

void GameObject::SetLocalScale(Vec3 s) {
    localScale_ = s;
    MarkTransformDirty();
}

// Turns the world point into the parent's space: under an unrotated parent at x 10 with scale 2, a
// world x of 14 is stored as 2.
void GameObject::SetPosition(Vec3 p) { SetLocalPosition(parent_ ? parent_->World().Inverse().Point(p) : p); }

// Adds the angles axis by axis up the chain and then wraps them: 350 on the parent and 20 here
// give 10.
Vec3 GameObject::EulerAngles() const {
    Vec3 e = localEuler_;
    for (const GameObject* p = parent_; p; p = p->parent_) e += p->localEuler_;
    return {Repeat360(e.x), Repeat360(e.y), Repeat360(e.z)};
}

void GameObject::SetEulerAngles(Vec3 e) {
    Vec3 parentEuler = parent_ ? parent_->EulerAngles() : Vec3{};
    // Undoes the sum in EulerAngles. The stored angle may be negative: 10 under a parent at 350 is
    // kept as -340 and reads back as 10.
    SetLocalEulerAngles(e - parentEuler);
}

Vec3 GameObject::LossyScale() const {
    Vec3 s = localScale_;
    for (const GameObject* p = parent_; p; p = p->parent_) s = Vec3::Scale(s, p->localScale_);
    return s;
}

// In local space the delta gives a direction along the object's axes and a distance in world
// units. Normalizing takes the scale out, so a delta of length 2 moves 2 units even at scale 3.
void GameObject::Translate(Vec3 delta, Space space) {
    if (space == Space::World)
        SetPosition(Position() + delta);
    else
        SetPosition(Position() + World().Direction(delta).Normalized() * delta.Length());
}

void GameObject::Rotate(Vec3 eulerDelta) { SetLocalEulerAngles(localEuler_ + eulerDelta); }

// ---- components

Component* GameObject::Adopt(std::unique_ptr<Component> c, const TypeInfo* type) {
    Component* raw = c.get();
    raw->owner_ = this;
    raw->type_ = type;
    // Uses the object's real class, not the static type Component.
    raw->castIndex_ = detail::CastIndexOf(typeid(*raw));
    components_.push_back(std::move(c));
    if (live_) {
        // The components already there hear of the new one before its own Awake runs; the loop
        // stops short of the last entry, which is the new one.
        for (std::size_t i = 0; i + 1 < components_.size(); ++i) ComponentAccess::ComponentAdded(*components_[i], *raw);
        Engine::Current().ComponentAdded(*raw);
    }
    return raw;
}

Component* GameObject::AddComponent(std::string_view typeName) {
    const TypeInfo* type = Registry::Get().Find(typeName);
    // An unknown name, or a type with no create function, gives null.
    if (!type || !type->create) return nullptr;
    return Adopt(type->create(), type);
}

Component* GameObject::GetComponent(const TypeInfo& type) const {
    // The first match in the order of adding wins, and a type derived from the one asked for
    // counts. Components without a type are passed over.
    for (const auto& c : components_)
        if (c->type_ && c->type_->IsA(type)) return c.get();
    return nullptr;
}

Component* GameObject::GetComponent(std::string_view typeName) const {
    const TypeInfo* type = Registry::Get().Find(typeName);
    return type ? GetComponent(*type) : nullptr;
}

int GameObject::SendMessage(std::string_view name, const Value& arg) {
    // Components added by a receiver do not get this message.
    int taken = 0;
    const std::size_t count = components_.size();
    // The second bound covers a list that gets shorter while receivers run. Unlike
    // BroadcastMessage, this also reaches an inactive object.
    for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (c->Destroying() || !c->type_) continue;
        if (c->Call(name, arg)) ++taken;
    }
    return taken;
}

int GameObject::BroadcastMessage(std::string_view name, const Value& arg) {
    if (!activeInHierarchy_) return 0;
    int taken = SendMessage(name, arg);
    // Copied as Refs after this object's own receivers ran: children they added are included, and
    // a child destroyed along the way is skipped.
    std::vector<Ref<GameObject>> kids;
    for (auto& c : children_) kids.emplace_back(c.get());
    for (auto& k : kids)
        if (k) taken += k->BroadcastMessage(name, arg);
    return taken;
}

// ---- free functions

void Destroy(GameObject* object, double delay) {
    if (object) Engine::Current().QueueDestroy(*object, delay);
}

void Destroy(Component* component) {
    if (component) Engine::Current().QueueDestroy(*component);
}

void KeepAcrossLoads(GameObject* object) {
    if (object) Engine::Current().KeepAcrossLoads(*object);
}

GameObject* FindObject(std::string_view name) {
    return Engine::Current().FindObjectWhere(
        [name](const GameObject& o) { return o.Name() == name && o.ActiveInHierarchy() && !o.Destroying(); });
}

GameObject* FindPath(std::string_view path) {
    Engine& e = Engine::Current();
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    if (Scene* s = e.ActiveScene())
        if (GameObject* o = s->Find(path)) return o;
    // The active scene has priority; kept objects are searched only when it has no match.
    return e.KeptScene().Find(path);
}

}  // namespace engine
