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
    std::string resourcesRoot;  // empty: the build's resources folder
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
    // Anything that changes which components are live (objects made, moved, shown, hidden or
    // destroyed; components added, enabled or disabled) calls this with the object where it
    // happened, so the next walk collects that branch again instead of reusing its snapshot.
    // Null means nowhere in particular (the rest of the walk must look again, nothing more).
    void TreeChanged(GameObject* at);
    // Everything may have changed (a scene load): every branch is collected again.
    void WholeTreeChanged();
    // What the walks visit at `at` changed: that branch is collected again before the next walk.
    void WalkBranchChanged(GameObject* at);
    // A component at `at` turned out to have no per-frame work. The walks keep passing over it
    // (its flags say to skip it) until its branch is next collected for another reason, so that
    // a burst of new components settling in does not collect the tree once each.
    void WalkBranchIdle(GameObject* at);
    // True when the walks, as last collected, found nothing to visit at or under `object`, and
    // nothing there changed since.
    bool WalksSkip(const GameObject& object) const;

private:
    void RunFixedStep();
    void RunUpdate();
    // Starts (if new) and runs `phase` on every enabled component of an active object.
    template <typename Phase>
    void WalkActive(bool WalkEntry::*wanted, Phase phase);
    // Appends what the walk visits at and under `object`, from the object's own snapshot of its
    // branch when nothing changed there since it was taken.
    void CollectActive(GameObject& object, std::vector<WalkEntry>& out);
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
    std::vector<WalkEntry> walkBuffer;
    unsigned long long treeVersion = 1;
    bool walkStale = true;                // walkBuffer must be collected again
    std::uint64_t walkEpoch = 1;          // branch snapshots taken at another epoch are stale
    double startMonotonic = 0;
    int awakeSuspended = 0;
    Engine* previous = nullptr;
};
