#pragma once
// Engine: owns one running game world: the scenes, the routines, time, input, the injected
// clock and random source, and the services (physics, rendering hooks) that join the loop.
// Exactly one engine is current at a time; the static faces (SceneManager, Time, Input,
// Random, Resources, GameObject::Find...) act on it. Main thread only.
//
// One frame:  input -> fixed steps (FixedUpdate, then services' AfterFixedStep) -> Start/Update
//             -> routines -> services' AfterUpdate -> deferred destroys -> pending scene load.
#include "platform/core/Scene.h"
#include "platform/input/Input.h"
#include "platform/loop/Clock.h"
#include "platform/loop/Random.h"
#include "platform/loop/Time.h"
#include "platform/routine/Routine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

class ResourceCache;

// Something that joins the loop without being a component (physics contacts, render queues).
class EngineService {
public:
    virtual ~EngineService() = default;
    virtual void AfterFixedStep() {}
    virtual void AfterUpdate() {}
    // The active scene is about to be torn down (before its objects die).
    virtual void BeforeSceneUnload() {}
};

struct EngineConfig {
    std::string resourcesRoot;             // empty: the build's resources folder
    std::unique_ptr<Clock> clock;          // null: SystemClock
    std::unique_ptr<RandomSource> random;  // null: DefaultRandom, unseeded
    int screenWidth = 768;
    int screenHeight = 1425;
};

class Engine {
public:
    explicit Engine(EngineConfig config = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool HasCurrent();

    // Runs one frame that took `realSeconds` of real time.
    void Frame(double realSeconds);

    Scene& ActiveScene() { return *activeScene; }
    Scene& PersistentScene() { return *persistentScene; }
    void RequestSceneLoad(const std::string& name);
    // Loads at once (outside a frame); false with one error logged when the file is bad.
    bool LoadSceneNow(const std::string& name);
    const std::optional<std::string>& PendingSceneLoad() const { return pendingScene; }
    // Scenes loaded since the engine began.
    long long SceneLoads() const { return sceneLoads; }

    RoutineScheduler& Routines() { return routines; }
    TimeState& GetTime() { return time; }
    InputState& GetInput() { return input; }
    Clock& GetClock() { return *clock; }
    void SetClock(std::unique_ptr<Clock> c) { clock = std::move(c); }
    RandomSource& GetRandom() { return *random; }
    void SetRandom(std::unique_ptr<RandomSource> r) { random = std::move(r); }
    ResourceCache& GetResources() { return *resources; }

    void AddService(EngineService* service);
    void RemoveService(EngineService* service);
    // Adds a service that the engine owns and ends after every object is gone (the physics
    // world): a service that components reach during teardown outlives them.
    EngineService& AdoptService(std::unique_ptr<EngineService> service);
    // The first service of type T, or null. A final T is matched by its exact type, which is
    // far cheaper than a cast: the physics world is looked up once per ray.
    template <typename T>
    T* FindService() const {
        for (EngineService* s : services) {
            if constexpr (std::is_final_v<T>) {
                if (typeid(*s) == typeid(T)) return static_cast<T*>(s);
            } else if (auto* t = dynamic_cast<T*>(s)) {
                return t;
            }
        }
        return nullptr;
    }

    void QueueDestroy(GameObject* object);
    void QueueDestroy(Component* component);
    // Objects under construction from a template wait for Awake until the whole tree exists.
    bool AwakeSuspended() const { return awakeSuspended > 0; }
    void SuspendAwake() { ++awakeSuspended; }
    void ResumeAwake() { --awakeSuspended; }

    // Runs the deferred destroys now; the engine does this at the end of every frame.
    void FlushDestroyed();

    // The walks. Each phase walks a list of the live components that may have work in it, in
    // tree order, collected from per-branch snapshots (see GameObject::walkSnapshot). A list is
    // collected again only when something may have joined it; whatever leaves is marked where it
    // stands, so hiding or destroying a piece costs no collect.
    //
    // Something may have joined the walks at `at` (objects made or moved, components added):
    // the next walk collects that branch again. Null means nowhere in particular: only the walk
    // under way must look again at what it calls.
    void TreeChanged(GameObject* at);
    // Everything may have changed (a scene load): every branch is collected again.
    void WholeTreeChanged();
    // What the walks visit at `at` changed: that branch is collected again before the next walk.
    void WalkBranchChanged(GameObject* at);
    // The snapshots at and above `at` are out of date, but the walks as they stand still do the
    // right thing (they skip what has no work or is no longer live), so nothing is collected
    // until something joins. A component with no per-frame work left stays passed over until
    // then, so that a burst of new components settling in does not collect the tree once each.
    void WalkBranchIdle(GameObject* at);
    // True when the walks, as last collected, found nothing to visit at or under `object`, and
    // nothing there changed since.
    bool WalksSkip(const GameObject& object) const;
    // The branch is about to stop being live (hidden or destroyed): the walks look at its
    // components before calling them from now on.
    void BranchLeavesWalks(GameObject& branch);
    // The branch was just shown: collected again if anything in it has per-frame work.
    void BranchJoinsWalks(GameObject& branch);
    // The component was disabled or destroyed: the walks look at it before calling it.
    void ComponentLeavesWalks(Component& component);
    // The component was enabled or woke up: collected again if it has per-frame work.
    void ComponentJoinsWalks(Component& component);
    // The component is being deleted: its places in the walks are cleared.
    void DropFromWalks(Component& component);
    // The component paused or resumed its FixedUpdate.
    void FixedPauseChanged(Component& component);
    // The component found it has no work in a phase: its entry can go at the end of the frame.
    void PhaseRetired() { walkRetirees = true; }

private:
    // One component in a walk.
    struct WalkEntry {
        Component* component;  // null once the component is deleted
        bool recheck;          // it may have stopped being live since the list was collected
    };
    enum Walk { kFixedWalk = 0, kUpdateWalk = 1 };

    void RunFixedStep();
    void RunUpdate();
    // Starts (if new) and runs `phase` on every enabled component of an active object.
    template <typename Phase>
    void WalkActive(Walk which, Phase phase);
    // Both walks, collected again from the scenes.
    void CollectWalks();
    // What the walks visit at and under the (active) object, from its own snapshot when nothing
    // changed there since it was taken.
    const std::vector<Component*>& Snapshot(GameObject& object);
    // Enabled, awake, not being destroyed, and with some per-frame work (or not started yet).
    static bool InWalks(Component& c);
    static bool HasFrameWork(Component& c);
    // Awake, not being destroyed, enabled and on an active object: may be called now.
    static bool Live(const Component& c);
    // The component's entry in a walk, or null.
    WalkEntry* EntryOf(Component& c, Walk which);
    // Whether an entry is walked at all: it has a component and, in the fixed walk, one whose
    // FixedUpdate is not paused. A bit per entry, so long runs of paused passengers cost a
    // word each.
    static bool FixedPaused(const Component& c);
    void SetAwake(Walk which, size_t slot, bool on);
    void MarkAllAwake();
    // Marks every live component at and under `object` for a look before it is called.
    void MarkRecheck(GameObject& object);
    void MarkRecheck(WalkEntry& entry);
    // Whether the end of the frame should drop the entries with nothing to call.
    bool WalksNeedTidying() const;
    // Drops the entries of deleted components, of components no longer live and of phases a
    // component has no work in.
    void CompactWalks();
    // The lists were just collected or compacted: nothing is left to tidy.
    void WalksTidied();
    void UnloadActiveScene();

    std::unique_ptr<Clock> clock;
    std::unique_ptr<RandomSource> random;
    std::unique_ptr<ResourceCache> resources;
    TimeState time;
    InputState input;
    RoutineScheduler routines;
    // Declared before the scenes so that it is destroyed after them.
    std::vector<std::unique_ptr<EngineService>> ownedServices;
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> activeScene;
    std::optional<std::string> pendingScene;
    std::vector<EngineService*> services;
    std::vector<Handle<GameObject>> destroyObjects;
    std::vector<Handle<Component>> destroyComponents;
    std::vector<Component*> walkBuffer;  // both walks in one, while collecting
    std::vector<WalkEntry> walks[2];
    std::vector<std::uint64_t> awake[2];  // bit i: entry i of the walk is walked
    unsigned long long treeVersion = 1;
    bool walkStale = true;        // the walks must be collected again
    bool walking = false;         // a walk is under way: its list must keep its places
    size_t walkRechecks = 0;      // entries marked for a look since the last tidy
    size_t walkHoles = 0;         // entries of deleted components
    bool walkRetirees = false;    // some component found it has no work in a phase
    std::uint64_t walkEpoch = 1;  // branch snapshots taken at another epoch are stale
    double startMonotonic = 0;
    int awakeSuspended = 0;
    long long sceneLoads = 0;
    Engine* previous = nullptr;
};
