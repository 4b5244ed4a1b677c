/*
 * Runs the life of a game world: start, frames, scene changes, deferred destruction and shutdown.
 * Frame advances the time, runs the fixed steps and the update, then routines and services, and
 * ends by flushing destroys and loading a requested scene. Destroys wait as handles until
 * FlushDestroyed, which scene unloading and shutdown also use. Running engines form a stack
 * through current and previous, so they must end in reverse order.
 */
#include "platform/loop/Engine.h"

#include "platform/core/StaticState.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/templates/TemplateLoader.h"

#include <algorithm>
#include <cassert>

namespace {
Engine* current = nullptr;
}

Engine::Engine(EngineConfig config)
    : clock(config.clock ? std::move(config.clock) : std::make_unique<SystemClock>()),
      random(config.random ? std::move(config.random) : std::make_unique<DefaultRandom>()),
      resources(std::make_unique<ResourceCache>(config.resourcesRoot.empty()
                                                    ? std::string(BUSPIER_RESOURCES_DIR)
                                                    : config.resourcesRoot)),
      persistentScene(std::make_unique<Scene>("DontDestroyOnLoad")),
      activeScene(std::make_unique<Scene>("Untitled")) {
    input.screenWidth = config.screenWidth;
    input.screenHeight = config.screenHeight;
    startMonotonic = clock->MonotonicSeconds();
    previous = current;
    current = this;
}

// Objects die while this engine is still current, so their callbacks can reach it through Current.
// The owned services go later, with the members.
Engine::~Engine() {
    assert(current == this && "engines end in the reverse order of their start");
    UnloadActiveScene();
    std::vector<GameObject*> roots = persistentScene->RootObjects();
    for (GameObject* root : roots) GameObject::Destroy(root);
    FlushDestroyed();
    persistentScene.reset();
    current = previous;
}

Engine& Engine::Current() {
    assert(current && "no engine is running");
    return *current;
}

bool Engine::HasCurrent() {
    return current != nullptr;
}

void Engine::Frame(double realSeconds) {
    // Negative times count as zero and a long stall is cut to kMaxDeltaTime, which limits the
    // fixed-step time one frame can add. With timeScale 0, unscaled time still advances.
    const double dt = std::clamp(realSeconds, 0.0, TimeState::kMaxDeltaTime);
    time.unscaledDeltaTime = static_cast<float>(dt);
    time.deltaTime = static_cast<float>(dt * time.timeScale);
    time.unscaledTime += dt;
    time.time += dt * time.timeScale;
    ++time.frameCount;
    routines.gameTime = time.time;
    routines.realTime = time.unscaledTime;
    routines.frame = time.frameCount;

    input.BeginFrame();

    time.fixedAccumulator += dt * time.timeScale;
    // A step is due when the accumulator reaches one step, give or take float rounding.
    while (time.fixedAccumulator + 1e-9 >= TimeState::kFixedDeltaTime) {
        // What is left carries over: scaled time worth 2.5 steps runs two and keeps half a step.
        time.fixedAccumulator -= TimeState::kFixedDeltaTime;
        time.fixedTime += TimeState::kFixedDeltaTime;
        RunFixedStep();
    }

    RunUpdate();
    routines.Tick(time.time, time.unscaledTime, time.frameCount);
    for (size_t i = 0; i < services.size(); ++i) services[i]->AfterUpdate();
    FlushDestroyed();

    if (pendingScene) {
        // The request is cleared before loading, so one made during the load stays for the next
        // frame. A failed load is not retried.
        const std::string name = *pendingScene;
        pendingScene.reset();
        (void)LoadSceneNow(name);
    }
}

void Engine::RequestSceneLoad(const std::string& name) {
    pendingScene = name;
}

bool Engine::LoadSceneNow(const std::string& name) {
    WholeTreeChanged();
    const std::string path = "Scene/" + name;
    std::optional<nlohmann::json> doc = resources->LoadJson(path);
    if (!doc) return false;  // already logged with the file and the problem
    if (!TemplateLoader::ValidateScene(*doc, path)) return false;
    // A bad file has returned by now, so the old scene is given up only for one that passed
    // validation.
    UnloadActiveScene();
    // What was cached from the old scene (its canvas measures) must not describe the new one.
    StaticState::ResetScene();
    activeScene = std::make_unique<Scene>(name);
    ++sceneLoads;
    TemplateLoader::InstantiateScene(*doc, *activeScene, path);
    // What only the old scene held is let go now; the cache keeps the bound's worth of it.
    resources->Trim();
    return true;
}

void Engine::UnloadActiveScene() {
    for (size_t i = 0; i < services.size(); ++i) services[i]->BeforeSceneUnload();
    for (GameObject* root : activeScene->RootObjects()) GameObject::Destroy(root);
    FlushDestroyed();
}

// The engine keeps a bare pointer, so the caller must remove the service before deleting it. Added
// twice, it is called twice; RemoveService drops both entries.
void Engine::AddService(EngineService* service) {
    services.push_back(service);
}

EngineService& Engine::AdoptService(std::unique_ptr<EngineService> service) {
    assert(service);
    ownedServices.push_back(std::move(service));
    services.push_back(ownedServices.back().get());
    return *ownedServices.back();
}

void Engine::RemoveService(EngineService* service) {
    services.erase(std::remove(services.begin(), services.end(), service), services.end());
}

// Queued as a handle, so an object queued twice resolves to null the second time and is skipped.
void Engine::QueueDestroy(GameObject* object) {
    destroyObjects.emplace_back(object);
}
void Engine::QueueDestroy(Component* component) {
    destroyComponents.emplace_back(component);
}

void Engine::FlushDestroyed() {
    if (!destroyObjects.empty() || !destroyComponents.empty()) TreeChanged(nullptr);
    // OnDestroy may destroy more; keep going until nothing is queued.
    while (!destroyObjects.empty() || !destroyComponents.empty()) {
        std::vector<Handle<GameObject>> objects;
        // Callbacks below may queue more objects; swapping the queue out keeps this loop's vector
        // unchanged, and the newcomers wait for the next round.
        objects.swap(destroyObjects);
        for (auto& handle : objects) {
            GameObject* o = handle.Get();
            if (!o) continue;
            std::vector<GameObject*> subtree;
            o->CollectSubtree(subtree);
            std::vector<Component*> doomed;
            for (GameObject* node : subtree) {
                for (auto& c : node->components) doomed.push_back(c.get());
            }
            // Two passes over the whole subtree, so OnDisable has reached the enabled components
            // before the first OnDestroy runs. Clearing the flag before the call prevents a second
            // notice.
            for (Component* c : doomed) {
                if (c->enabledNotified) {
                    c->enabledNotified = false;
                    c->OnDisable();
                }
            }
            for (Component* c : doomed) {
                if (c->awoken) c->OnDestroy();
            }
            if (GameObject* still = handle.Get(); still && still->parent) {
                // Its components left the walks when it was destroyed; deleting them clears
                // their places.
                WalkBranchIdle(still->parent);
                still->parent->TakeChild(still);  // the returned owner dies here
            }
        }
        // Taken after the objects, so a component that died with its object resolves to null and
        // is not notified again.
        std::vector<Handle<Component>> comps;
        comps.swap(destroyComponents);
        for (auto& handle : comps) {
            Component* c = handle.Get();
            if (!c) continue;
            if (c->enabledNotified) {
                c->enabledNotified = false;
                c->OnDisable();
            }
            if (c->awoken) c->OnDestroy();
            if (Component* still = handle.Get()) {
                WalkBranchIdle(still->owner);
                auto& list = still->owner->components;
                std::erase_if(list, [&](const auto& p) { return p.get() == still; });
            }
        }
    }
    // Compacting moves entries, which a walk under way needs to stay put; a flush made inside a
    // walk leaves the tidying to a later one.
    if (!walking && WalksNeedTidying()) CompactWalks();
}
