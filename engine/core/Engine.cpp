/*
 * Drives the frame and owns the scenes, the component list and the queues that feed it. Objects
 * enter through GoLive or ComponentAdded, which register their components, and activation then
 * runs Awake and OnEnable and queues Start for the next RunStarts. Update, LateUpdate and
 * FixedUpdate walk cached lists rebuilt from the component list; a destroyed component leaves a
 * null there, so indices hold while a pass runs. Destroy requests only mark their targets, and
 * RunDestroys later frees them and then carries out at most one scene load.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/log/Log.h"

namespace engine {

namespace {
Engine* gCurrent = nullptr;

// Visits a parent before its children. The child count is read again on each turn, so children
// appended during the walk are visited too.
template <typename F>
void ForEachInTree(GameObject& root, F&& f) {
    f(root);
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ForEachInTree(*root.Child(i), f);
}

// Visits children before their parent, the order used for disabling and tearing down, so a child's
// callbacks still find its parent in place.
template <typename F>
void ForEachInTreeChildFirst(GameObject& root, F&& f) {
    for (std::size_t i = 0; i < root.ChildCount(); ++i) ForEachInTreeChildFirst(*root.Child(i), f);
    f(root);
}
}  // namespace

// The engine that was current is remembered and put back by the destructor, so nested engines must
// end in the reverse order of their creation.
Engine::Engine() : kept_(std::make_unique<Scene>("KeptAcrossLoads", -1)), previous_(gCurrent) {
    gCurrent = this;
    components_.reserve(4096);
}

Engine::~Engine() {
    // Tear the scenes down while this engine is still current: component destructors may use it.
    scheduler.Clear();
    // Every component is marked before the first one is freed, so code reached from a destructor
    // already sees its neighbours as going away.
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        for (std::size_t i = 0; i < s->RootCount(); ++i)
            ForEachInTreeChildFirst(*s->Root(i), [](GameObject& o) {
                for (std::size_t c = 0; c < o.ComponentCount(); ++c) o.ComponentAt(c)->destroying_ = true;
            });
    }
    active_.reset();
    kept_.reset();
    // Drops whatever the destructors scheduled since the first Clear.
    scheduler.Clear();
    gCurrent = previous_;
}

Engine& Engine::Current() {
    // Callers get a reference and cannot test it, so code that may run without an engine has to
    // ask HasCurrent first.
    if (!gCurrent) {
        // A component used without an engine is a programming error in a test or tool.
        Log("Engine: no engine is running");
        std::abort();
    }
    return *gCurrent;
}

bool Engine::HasCurrent() { return gCurrent != nullptr; }

// Systems are called in the order they were added, and adding one twice has no effect. The engine
// does not own them: a system must be removed before it is deleted if the engine goes on running.
void Engine::AddSystem(EngineSystem* system) {
    if (std::find(systems_.begin(), systems_.end(), system) != systems_.end()) return;
    systems_.push_back(system);
    system->LayersChanged(layers_);
}

void Engine::SetContent(ContentSource* content) {
    content_ = content;
    // Setting null content leaves the last layer rules in force.
    if (content) SetLayers(content->Layers());
}

namespace {
// Shared by all engines in the process, so a result cached under one engine is also seen as old
// after another one sets its rules.
uint32_t gLayersVersion = 1;
}  // namespace

uint32_t Engine::LayersVersion() { return gLayersVersion; }

void Engine::SetLayers(LayerRules rules) {
    layers_ = std::move(rules);
    // Raised before the systems are told, so a system that reads LayersVersion inside
    // LayersChanged gets the new number.
    ++gLayersVersion;
    for (EngineSystem* s : systems_) s->LayersChanged(layers_);
}

void Engine::RemoveSystem(EngineSystem* system) { std::erase(systems_, system); }

// ---------------------------------------------------------------- the frame

void Engine::Step(double realSeconds) {
    clock.frame++;
    clock.unscaledDeltaTime = static_cast<float>(realSeconds);
    // With timeScale 0.5 and a frame of 0.02 s, deltaTime and time move by 0.01 while
    // unscaledDeltaTime and realtime move by 0.02. At timeScale 0 Update still runs, with a
    // deltaTime of 0.
    const double scaled = realSeconds * clock.timeScale;
    clock.deltaTime = static_cast<float>(scaled);
    clock.time += scaled;
    clock.realtime += realSeconds;

    input.Latch();  // 1
    RunStarts();    // 2
    RunPhysics();   // 3
    RefreshPasses();
    const std::size_t count = passes_.update.size();  // 4: objects made now join the next pass
    for (std::size_t i = 0; i < count; ++i) {
        // Everything is tested again at the call, since an earlier Update in this pass may have
        // disabled, deactivated or destroyed this component. One whose Start has not run yet is
        // passed over.
        Component* c = passes_.update[i];
        if (c && !c->noUpdate_ && c->started_ && c->enabled_ && !c->destroying_ && c->owner_->activeInHierarchy_)
            c->Update();
    }
    scheduler.RunDueInvokes(clock);  // 5
    scheduler.RunDueRoutines(clock);
    for (auto* s : systems_) s->Animate(clock.deltaTime);  // 6
    // Components made during Update enter the late list here, but started_ keeps them from running
    // until RunStarts has reached them in the next frame.
    RefreshPasses();                                       // 7
    const std::size_t lateCount = passes_.late.size();
    for (std::size_t i = 0; i < lateCount; ++i) {
        Component* c = passes_.late[i];
        if (c && !c->noLateUpdate_ && c->started_ && c->enabled_ && !c->destroying_ && c->owner_->activeInHierarchy_)
            c->LateUpdate();
    }
    RunDestroys();                             // 8
    for (auto* s : systems_) s->Visibility();  // 9
    for (auto* s : systems_) s->Render();      // 10
}

void Engine::RunStarts() {
    // Components enabled by a Start call wait for the next frame: their batch is still running.
    std::vector<Ref<Component>> batch;
    // Swapping empties the queue first, so a component enabled by a Start call lands in the fresh
    // queue and does not disturb this loop.
    batch.swap(startQueue_);
    for (auto& ref : batch) {
        Component* c = ref.Get();
        if (!c) continue;
        // Cleared before the checks: a component skipped because it is disabled or inactive can
        // then be queued again by its next EnableComponent.
        c->startQueued_ = false;
        if (c->started_ || c->destroying_ || !c->enabled_ || !c->owner_->activeInHierarchy_) continue;
        // Set before the call, so switching the component off and on inside its own Start does not
        // queue a second Start.
        c->started_ = true;
        c->Start();
    }
}

// Turns the varying frame time into whole fixed steps and carries the rest over. With a step of
// 0.02 and a frame of 0.05, two steps run and 0.01 stays for the next frame.
void Engine::RunPhysics() {
    clock.fixedAccumulator += clock.deltaTime;
    const double step = clock.fixedDeltaTime;
    int steps = 0;
    // The small tolerance keeps 60 steps a second from drifting to 59 or 61 by rounding.
    while (clock.fixedAccumulator + 1e-7 >= step && steps < kMaxPhysicsStepsPerFrame) {
        clock.fixedAccumulator -= step;
        ++steps;
        inFixedStep_ = true;
        RefreshPasses();
        const std::size_t count = passes_.fixed.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* c = passes_.fixed[i];
            if (c && !c->noFixedUpdate_ && c->started_ && c->enabled_ && !c->destroying_ &&
                c->owner_->activeInHierarchy_)
                c->FixedUpdate();
        }
        // The flag covers the FixedUpdate calls only; it is already false when the systems take
        // their step.
        inFixedStep_ = false;
        for (auto* s : systems_) s->PhysicsStep(static_cast<float>(step));
    }
    // Drops the backlog after a long frame. With a step of 0.02 and a frame of 0.5, eight steps
    // use 0.16 and the remaining 0.34 is cut to 0.02, so the next frames do not have to catch up.
    if (steps == kMaxPhysicsStepsPerFrame) clock.fixedAccumulator = std::min(clock.fixedAccumulator, step);
    // The tolerance can let a step run slightly early, which leaves a tiny negative remainder.
    if (clock.fixedAccumulator < 0) clock.fixedAccumulator = 0;
}

// ---------------------------------------------------------------- lifecycle

void Engine::GoLive(const std::vector<GameObject*>& roots) {
    // First the whole batch becomes part of the world, then the callbacks run: an Awake may look
    // up any object of its batch.
    for (GameObject* root : roots) RegisterComponents(*root);
    for (GameObject* root : roots) {
        // Under an inactive parent the tree is registered but gets no callbacks; ActivateTree
        // reaches it when that parent is activated.
        const bool parentActive = !root->parent_ || root->parent_->activeInHierarchy_;
        if (parentActive && root->activeSelf_) ActivateTree(*root);
    }
}

// Inactive objects become live too, and registered_ keeps a component from entering the list
// twice.
void Engine::RegisterComponents(GameObject& root) {
    ForEachInTree(root, [this](GameObject& o) {
        o.live_ = true;
        for (auto& c : o.components_)
            if (!c->registered_) {
                c->registered_ = true;
                components_.push_back(c.get());
                passes_.stale = true;
            }
    });
}

// Adds one component to an object that is already live. If the object is inactive, Awake and
// OnEnable wait for ActivateTree.
void Engine::ComponentAdded(Component& c) {
    if (!c.registered_) {
        c.registered_ = true;
        components_.push_back(&c);
        passes_.stale = true;
    }
    if (!c.owner_->activeInHierarchy_) return;
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
    }
    EnableComponent(c);
}

void Engine::ActivateTree(GameObject& root) {
    // Parent first; a callback that deactivates something stops the walk below it.
    struct Walk {
        Engine& e;
        void operator()(GameObject& o) {
            // An object that is already active ends the walk here, so its callbacks are not
            // repeated when an earlier callback activated it.
            if (o.destroying_ || !o.activeSelf_ || o.activeInHierarchy_) return;
            if (o.parent_ && !o.parent_->activeInHierarchy_) return;
            // Set before the callbacks, so Awake and OnEnable see their object as active and a
            // component they add is woken at once by ComponentAdded.
            o.activeInHierarchy_ = true;
            // Walked by index because a callback may add components and move the vector's storage.
            // Those added are reached here as well, and awoken_ and enabledCalled_ prevent a
            // second call.
            for (std::size_t i = 0; i < o.components_.size(); ++i) {
                Component* c = o.components_[i].get();
                if (c->destroying_) continue;
                // Awake runs once in a component's life, and also for a disabled component; only
                // OnEnable and Start depend on enabled_.
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                if (!o.activeInHierarchy_) return;
                e.EnableComponent(*c);
            }
            for (std::size_t i = 0; i < o.children_.size(); ++i) (*this)(*o.children_[i]);
        }
    };
    Walk{*this}(root);
}

void Engine::DeactivateTree(GameObject& root) {
    ForEachInTreeChildFirst(root, [this](GameObject& o) {
        // A subtree that was already inactive has had its OnDisable calls, so it is passed over.
        if (!o.activeInHierarchy_) return;
        o.activeInHierarchy_ = false;
        for (auto& c : o.components_) {
            DisableComponent(*c);
            scheduler.Stop(*c, {});  // routines end with their object's deactivation
        }
    });
}

void Engine::EnableComponent(Component& c) {
    // enabledCalled_ pairs the callbacks: each OnEnable is followed by one OnDisable before the
    // next OnEnable, however often the state is set.
    if (c.enabledCalled_ || !c.enabled_ || c.destroying_ || !c.owner_->activeInHierarchy_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    // Switching a component off and on before its first Start leaves a single entry in the queue.
    if (!c.started_ && !c.startQueued_) {
        c.startQueued_ = true;
        startQueue_.emplace_back(&c);
    }
}

void Engine::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

// ---------------------------------------------------------------- destroying

void Engine::QueueDestroy(GameObject& object, double delay) {
    if (object.destroying_) return;
    // A delayed object stays unmarked and keeps running until it is due. The delay counts scaled
    // time: asked at time 10 with a delay of 2, it is due at 12, and a timeScale of 0 holds it
    // back.
    if (delay > 0) {
        delayedDestroys_.push_back({Ref<GameObject>(&object), clock.time + delay});
        return;
    }
    // The whole tree is marked now though it is freed later, so the passes skip it for the rest of
    // the frame.
    ForEachInTree(object, [](GameObject& o) {
        o.destroying_ = true;
        for (auto& c : o.components_) c->destroying_ = true;
    });
    destroyQueue_.emplace_back(&object);
}

void Engine::QueueDestroy(Component& component) {
    if (component.destroying_) return;
    component.destroying_ = true;
    componentDestroyQueue_.emplace_back(&component);
}

void Engine::RunDestroys() {
    // Due entries go through QueueDestroy with no delay, which fills destroyQueue_ and leaves the
    // list being walked unchanged.
    for (auto& d : delayedDestroys_)
        if (d.object && clock.time + kTimeEpsilon >= d.due) QueueDestroy(*d.object, 0);
    std::erase_if(delayedDestroys_,
                  [this](const DelayedDestroy& d) { return !d.object || clock.time + kTimeEpsilon >= d.due; });

    // OnDestroy may destroy more; keep going until nothing is left (bounded, in case of a loop).
    for (int round = 0; round < 16 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
        std::vector<Ref<Component>> comps;
        // The queue is swapped out so that requests made by OnDestroy collect in an empty one.
        // What is left after the last round waits for the next call.
        comps.swap(componentDestroyQueue_);
        for (auto& ref : comps)
            if (Component* c = ref.Get()) DestroyComponentNow(*c);
        std::vector<Ref<GameObject>> objects;
        objects.swap(destroyQueue_);
        for (auto& ref : objects)
            if (GameObject* o = ref.Get()) DestroyNow(*o);
    }
    if (componentsDirty_) CompactComponents();
    for (auto* s : systems_) s->AfterDestroys();

    if (!pendingLoads_.empty()) {
        PendingLoad load = std::move(pendingLoads_.front());
        pendingLoads_.erase(pendingLoads_.begin());
        // A load without a handle goes ahead at once; with one it waits until activation is
        // allowed.
        if (!load.handle || load.handle->allowSceneActivation) {
            UnloadActiveScene();
            active_ = std::make_unique<Scene>(load.scene.name, load.scene.buildIndex);
            std::vector<GameObject*> roots;
            for (auto& r : load.scene.roots) {
                r->SetSceneRecursive(active_.get());
                roots.push_back(r.get());
                // The scene owns its roots before GoLive, so an Awake that looks up the active
                // scene finds the new one complete.
                active_->roots_.push_back(std::move(r));
            }
            GoLive(roots);
            if (load.handle) {
                load.handle->isDone = true;
                load.handle->progress = 1;
            }
        } else {
            load.handle->progress = 0.9f;
            // Put back at the front: a load that is held keeps its turn, and later requests wait
            // behind it.
            pendingLoads_.insert(pendingLoads_.begin(), std::move(load));
        }
    }
}

// Works in two walks, so every component of the tree has been disabled before the first OnDestroy
// runs, and all the objects still exist while those calls are made.
void Engine::DestroyNow(GameObject& object) {
    ForEachInTreeChildFirst(object, [this](GameObject& o) {
        o.destroying_ = true;
        o.activeInHierarchy_ = false;
        for (auto& c : o.components_) {
            c->destroying_ = true;
            DisableComponent(*c);
        }
    });
    ForEachInTreeChildFirst(object, [this](GameObject& o) {
        for (auto& c : o.components_) {
            c->OnDestroy();
            scheduler.Stop(*c, {});
            scheduler.CancelInvoke(*c, {});
            if (c->registered_) componentsDirty_ = true;
            // Nulled, not erased, because a loop over this list may be running; CompactComponents
            // removes the gaps later.
            std::replace(components_.begin(), components_.end(), c.get(), static_cast<Component*>(nullptr));
            ForgetInPasses(c.get());
        }
    });
    std::unique_ptr<GameObject> owned = object.DetachFromParent();
    // Frees the whole tree, so `object` must not be used after this.
    owned.reset();
}

void Engine::DestroyComponentNow(Component& component) {
    DisableComponent(component);
    component.OnDestroy();
    scheduler.Stop(component, {});
    scheduler.CancelInvoke(component, {});
    std::replace(components_.begin(), components_.end(), &component, static_cast<Component*>(nullptr));
    ForgetInPasses(&component);
    componentsDirty_ = true;
    auto& list = component.owner_->components_;
    // Erasing the owner's pointer frees the component, so this has to come last.
    std::erase_if(list, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
}

void Engine::CompactComponents() {
    std::erase(components_, nullptr);
    componentsDirty_ = false;
    passes_.stale = true;
}

void Engine::RefreshPasses() {
    // Cheap when nothing changed, which lets Step and each physics step call it freely.
    if (!passes_.stale && !Component::passFlagsChanged_) return;
    passes_.stale = false;
    Component::passFlagsChanged_ = false;
    passes_.update.clear();
    passes_.late.clear();
    passes_.fixed.clear();
    for (Component* c : components_) {
        if (!c) continue;
        if (!c->noUpdate_) passes_.update.push_back(c);
        if (!c->noLateUpdate_) passes_.late.push_back(c);
        if (!c->noFixedUpdate_) passes_.fixed.push_back(c);
    }
}

void Engine::ForgetInPasses(Component* c) {
    for (auto* list : {&passes_.update, &passes_.late, &passes_.fixed})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
}

// ---------------------------------------------------------------- scenes

void Engine::UnloadActiveScene() {
    if (!active_) return;
    // Systems are told while the objects still exist, so they can let go of them.
    for (auto* s : systems_) s->SceneUnloading(*active_);
    // Held as Refs because destroying a root changes roots_, and one root's OnDestroy may bring
    // down another.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : active_->roots_) roots.emplace_back(r.get());
    // Called for its marking: every tree counts as destroying before the first OnDestroy runs.
    for (auto& r : roots)
        if (r) QueueDestroy(*r, 0);
    for (auto& r : roots)
        if (GameObject* o = r.Get()) DestroyNow(*o);
    destroyQueue_.clear();
    CompactComponents();
    // Delayed destroys of kept objects survive the change of scene.
    std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });
    active_.reset();
}

// Unloads at once, not in phase 8, so pointers to objects of the old scene are dead on return.
Scene& Engine::NewEmptyScene(std::string name, int buildIndex) {
    UnloadActiveScene();
    active_ = std::make_unique<Scene>(std::move(name), buildIndex);
    return *active_;
}

void Engine::LoadSceneNow(std::string_view name) {
    SceneManager::LoadScene(name);
    RunDestroys();
}

void Engine::RequestLoad(PreparedScene prepared, std::shared_ptr<AsyncLoad> handle) {
    pendingLoads_.push_back(PendingLoad{std::move(prepared), std::move(handle)});
}

// Moves the object's whole tree to the kept scene, which UnloadActiveScene leaves alone. The tree
// stays live and active as it was, so no lifecycle callback runs.
void Engine::KeepAcrossLoads(GameObject& object) {
    GameObject* root = &object;
    while (root->parent_) root = root->parent_;  // only whole trees can be kept
    if (root->scene_ == kept_.get() || !root->scene_) return;
    std::unique_ptr<GameObject> owned = root->scene_->TakeRoot(root);
    if (!owned) return;
    owned->SetSceneRecursive(kept_.get());
    kept_->roots_.push_back(std::move(owned));
}

// The search templates in the header see Scene and GameObject only as declarations, so they reach
// them through these functions.
std::size_t Engine::SceneRootCount(const Scene& s) { return s.RootCount(); }
GameObject* Engine::SceneRoot(const Scene& s, std::size_t i) { return s.Root(i); }
std::size_t Engine::ChildCountOf(const GameObject& o) { return o.ChildCount(); }
GameObject* Engine::ChildOf(const GameObject& o, std::size_t i) { return o.Child(i); }

// Inactive objects and those marked for destroying are included; the pointers last only until the
// objects are freed.
std::vector<GameObject*> Engine::AllObjects() const {
    std::vector<GameObject*> out;
    for (Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        for (auto& r : s->roots_) ForEachInTree(*r, [&](GameObject& o) { out.push_back(&o); });
    }
    return out;
}

// ---------------------------------------------------------------- application notices

void Engine::NotifyPause(bool paused) {
    for (auto* s : systems_) s->ApplicationPaused(paused);
    // Components added by a handler are not notified, and destroyed ones show up as null.
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->destroying_ && c->enabled_ && c->owner_->activeInHierarchy_) c->OnApplicationPause(paused);
    }
}

void Engine::NotifyQuit() {
    const std::size_t count = components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* c = components_[i];
        if (c && !c->destroying_ && c->enabled_ && c->owner_->activeInHierarchy_) c->OnApplicationQuit();
    }
    // Set after the handlers, which all run before this call raises the flag.
    quitRequested_ = true;
}

}  // namespace engine
