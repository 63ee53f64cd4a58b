/*
 * Builds GameObjects from parsed specs in two passes. BuildOne creates an object, its components
 * and its children recursively, and runs each field's loader with this builder as the reader; a
 * loader that needs another object calls ResolveLater, which only queues the request. Once the
 * tree is complete, ResolveAll looks up the targets and calls each assign. The queue and current_
 * hold pointers into the spec, so the spec must stay alive and unmoved until the build returns.
 */
#include "engine/content/SpecBuilder.h"

#include "engine/content/JsonFile.h"
#include "engine/core/GameObject.h"

namespace engine::content {

namespace {

/// Walks `path` down from `from`. "" and "." segments stay put; ".." is refused because a
/// template's references must mean the same wherever the template is used.
GameObject* Walk(GameObject* from, std::string_view path, std::string& why) {
    GameObject* cur = from;
    while (cur && !path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            why = "'..' is not allowed in object paths";
            return nullptr;
        }
        // Names need not be unique among siblings; the first child with the name is taken.
        GameObject* next = nullptr;
        for (std::size_t i = 0; i < cur->ChildCount() && !next; ++i)
            if (cur->Child(i)->Name() == part) next = cur->Child(i);
        cur = next;
    }
    return cur;
}

}  // namespace

std::vector<std::unique_ptr<GameObject>> SpecBuilder::BuildScene(const SceneSpec& scene) {
    std::vector<std::unique_ptr<GameObject>> roots;
    for (const ObjectSpec& root : scene.roots)
        for (int i = 0; i < root.count; ++i) roots.push_back(BuildOne(root));
    // Set only after all roots exist, so a reference may name a root listed later. It points to a
    // local vector and is cleared before the return.
    sceneRoots_ = &roots;
    ResolveAll();
    sceneRoots_ = nullptr;
    return roots;
}

std::unique_ptr<GameObject> SpecBuilder::BuildTemplate(const ObjectSpec& root) {
    std::unique_ptr<GameObject> object = BuildOne(root);
    ResolveAll();
    return object;
}

std::unique_ptr<GameObject> SpecBuilder::BuildOne(const ObjectSpec& parsed) {
    std::unique_ptr<GameObject> object = GameObject::CreateDetached(parsed.name);
    object->SetTag(parsed.tag);
    object->SetLayer(parsed.layer);
    object->SetLocalPosition(parsed.position);
    object->SetLocalEulerAngles(parsed.rotation);
    object->SetLocalScale(parsed.scale);
    object->SetActive(parsed.active);  // detached: only the flag, the callbacks come when it goes live
    stack_.push_back(object.get());
    for (const ComponentSpec& cs : parsed.components) {
        Component* component = object->AddComponent(cs.type->name);
        if (!component) {
            // The parser checked the type; only a registry changed since then gets here.
            errors_.push_back("component type '" + cs.type->name + "' can no longer be created");
            continue;
        }
        if (!cs.enabled) component->SetEnabled(false);
        for (const FieldSpec& f : cs.fields) {
            // Error and ResolveLater read these two, so they must be set before the loader runs.
            current_ = &f.origin;
            currentScope_ = f.scope;
            f.field->load(*component, f.value, *this);
        }
    }
    current_ = nullptr;
    for (const ObjectSpec& child : parsed.children)
        for (int i = 0; i < child.count; ++i) object->AddChild(BuildOne(child));
    stack_.pop_back();
    return object;
}

void SpecBuilder::ResolveLater(const std::string& path, std::function<void(GameObject*)> assign) {
    GameObject* anchor = nullptr;
    if (!currentScope_.scene) {
        const int depth = static_cast<int>(stack_.size()) - 1;
        if (currentScope_.up > depth || depth < 0) {
            Error("reference '" + path + "' has no document root to start from");
            return;
        }
        // stack_ runs from the outermost object to the one being built. In a template A/B/C a
        // field on C has up = 2; placed under a scene root S the stack is S, A, B, C, so depth is
        // 3 and the anchor is stack_[1], which is A.
        anchor = stack_[depth - currentScope_.up];
    }
    // The anchor is stored now because stack_ will have been unwound when ResolveAll runs.
    pending_.push_back(Pending{path, std::move(assign), current_, anchor});
}

void SpecBuilder::Error(const std::string& reason) {
    if (current_ && current_->file)
        errors_.push_back(FormatError(*current_->file, current_->pointer, reason));
    else
        errors_.push_back(reason);
}

GameObject* SpecBuilder::Lookup(const Pending& p, std::string& why) const {
    if (p.anchor) {
        GameObject* found = Walk(p.anchor, p.path, why);
        if (!found && why.empty())
            why = "no object at '" + p.path + "' below the template root '" + p.anchor->Name() + "'";
        return found;
    }
    const std::string_view path = p.path;
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // Copies share a name; like the scene's own lookup, the first root whose subtree has the
    // rest of the path wins.
    for (const auto& root : *sceneRoots_) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = Walk(root.get(), path.substr(slash + 1), why)) return found;
        // An empty `why` means this root merely lacks the path, so the next root of that name is
        // tried; a filled one means '..' was met, which no other root can mend.
        if (!why.empty()) return nullptr;
    }
    if (why.empty()) why = "no object at '" + p.path + "' (a scene path starts with a root object's name)";
    return nullptr;
}

void SpecBuilder::ResolveAll() {
    // An assign may report its own problem (a missing component), under the value's pointer.
    std::vector<Pending> pending = std::move(pending_);
    // A moved-from vector has no guaranteed content, hence the clear. Looping over the local list
    // keeps it stable even if an assign calls ResolveLater.
    pending_.clear();
    for (const Pending& p : pending) {
        current_ = p.origin;
        std::string why;
        // Without an anchor or scene roots there is nowhere to start, as when BuildTemplate meets
        // a scene-scoped value.
        GameObject* target = (p.anchor || sceneRoots_) ? Lookup(p, why) : nullptr;
        if (!target) Error(why.empty() ? "no object at '" + p.path + "'" : why);
        // Runs with null too, after the error is recorded, so an assign must accept null.
        p.assign(target);
    }
    current_ = nullptr;
}

}  // namespace engine::content
