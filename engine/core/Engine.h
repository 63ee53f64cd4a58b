#pragma once
// The frame loop. Everything runs on one thread; Step() runs one frame in this order:
//  1 input latched, 2 Start of newly active components, 3 physics steps (FixedUpdate, then the
//  systems' step and trigger callbacks), 4 Update, 5 due delayed calls then due routines,
//  6 animation, 7 LateUpdate, 8 destroys and a requested scene load, 9 visibility, 10 render.
// Objects created during a pass join the next pass; destroys wait for phase 8.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ContentSource.h"
#include "engine/core/LayerRules.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace engine {

class Component;
class GameObject;
class Scene;

/// An engine module that takes part in the frame (physics, animation, rendering ...).
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void PhysicsStep(float /*dt*/) {}  // phase 3, after the step's FixedUpdate calls
    virtual void Animate(float /*dt*/) {}      // phase 6
    virtual void AfterDestroys() {}            // phase 8, once destroyed objects are gone
    virtual void Visibility() {}               // phase 9
    virtual void Render() {}                   // phase 10
    virtual void SceneUnloading(Scene& /*scene*/) {}
    virtual void ApplicationPaused(bool /*paused*/) {}  // the app lost or regained the foreground
    /// The layer rules are new (content was set), and once when the system joins.
    virtual void LayersChanged(const LayerRules& /*rules*/) {}
};

class Engine {
public:
    static constexpr int kMaxPhysicsStepsPerFrame = 8;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    /// The engine running now (one at a time).
    static Engine& Current();
    static bool HasCurrent();

    void Step(double realSeconds = 1.0 / 60.0);

    Clock clock;
    Input input;
    Scheduler scheduler;

    /// Also takes the content's layer rules (SetLayers).
    void SetContent(ContentSource* content);
    ContentSource* Content() const { return content_; }
    /// Sorting layers, object layers, tags and the layers that never touch: the content's, or
    /// what a test set. Empty at first: only the default names are known.
    const LayerRules& Layers() const { return layers_; }
    void SetLayers(LayerRules rules);
    /// Changes whenever some engine's layer rules are set: what was worked out from them is old.
    static uint32_t LayersVersion();
    void AddSystem(EngineSystem* system);
    void RemoveSystem(EngineSystem* system);

    // ---- scenes
    Scene* ActiveScene() const { return active_.get(); }
    Scene& KeptScene() const { return *kept_; }
    /// Replaces the loaded scene now, outside a frame (app start-up, tests).
    void LoadSceneNow(std::string_view name);
    /// An empty scene to build objects in by code (tests, the demo).
    Scene& NewEmptyScene(std::string name, int buildIndex = -1);
    void RequestLoad(PreparedScene prepared, std::shared_ptr<AsyncLoad> handle);
    /// Every live object of the loaded scenes, depth first (active scene, then kept objects).
    std::vector<GameObject*> AllObjects() const;
    /// Calls `visit` on the same objects in the same order without building a list; stops at the
    /// first call that returns true, and returns that object (null when none did).
    template <typename Visit>
    GameObject* FindObjectWhere(Visit&& visit) const;

    // ---- application notices from the platform
    void NotifyPause(bool paused);
    void NotifyQuit();
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    bool InFixedStep() const { return inFixedStep_; }

    // ---- used by GameObject and Component (not by game code)
    void GoLive(const std::vector<GameObject*>& roots);
    void ActivateTree(GameObject& root);
    void DeactivateTree(GameObject& root);
    void ComponentAdded(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void QueueDestroy(GameObject& object, double delay);
    void QueueDestroy(Component& component);
    void KeepAcrossLoads(GameObject& root);

private:
    static std::size_t SceneRootCount(const Scene& s);
    static GameObject* SceneRoot(const Scene& s, std::size_t i);
    template <typename Visit>
    static GameObject* FindInTree(GameObject& o, Visit& visit);
    static std::size_t ChildCountOf(const GameObject& o);
    static GameObject* ChildOf(const GameObject& o, std::size_t i);

    void RegisterComponents(GameObject& root);
    void RunStarts();
    void RunPhysics();
    void RunDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void UnloadActiveScene();
    void CompactComponents();

    ContentSource* content_ = nullptr;
    LayerRules layers_;
    std::vector<EngineSystem*> systems_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> kept_;
    std::vector<Component*> components_;  // every live component, in creation order
    /// The components whose class has an Update / LateUpdate / FixedUpdate of its own, in
    /// creation order: the passes walk these, not every renderer and collider. Made again at the
    /// start of a pass when components came or went; a destroyed one is nulled at once.
    struct Passes {
        std::vector<Component*> update, late, fixed;
        bool stale = true;
    } passes_;
    void RefreshPasses();
    void ForgetInPasses(Component* c);
    std::vector<Ref<Component>> startQueue_;
    struct DelayedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroys_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct PendingLoad {
        PreparedScene scene;
        std::shared_ptr<AsyncLoad> handle;
    };
    std::vector<PendingLoad> pendingLoads_;
    bool componentsDirty_ = false;
    bool quitRequested_ = false;
    bool inFixedStep_ = false;
    Engine* previous_ = nullptr;
};

template <typename Visit>
GameObject* Engine::FindInTree(GameObject& o, Visit& visit) {
    if (visit(o)) return &o;
    for (std::size_t i = 0; i < ChildCountOf(o); ++i)
        if (GameObject* found = FindInTree(*ChildOf(o, i), visit)) return found;
    return nullptr;
}

template <typename Visit>
GameObject* Engine::FindObjectWhere(Visit&& visit) const {
    for (const Scene* s : {active_.get(), kept_.get()}) {
        if (!s) continue;
        for (std::size_t i = 0; i < SceneRootCount(*s); ++i)
            if (GameObject* found = FindInTree(*SceneRoot(*s, i), visit)) return found;
    }
    return nullptr;
}

}  // namespace engine
