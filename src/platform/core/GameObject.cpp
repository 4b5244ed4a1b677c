/*
 * Runs the tree of objects: who owns whom, which objects count as active, and when components hear
 * about it. Moves and creation go through AddChild, while DetachChild or TakeChild unlinks a
 * branch, and ownership travels between them as a unique_ptr. An object is active only if its own
 * flag and those of its ancestors up to the scene root are set; when that result flips,
 * NotifyActivation calls the components. The engine's walks over components are told of tree and
 * activity changes along the way. Destroy only marks and queues, and the engine does the removal
 * later.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Scene.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <algorithm>
#include <cassert>

namespace {
// Empty parts are dropped, so "/a//b/" gives "a" and "b", and an empty path gives no parts. The
// views point into the caller's text and must not outlive it.
std::vector<std::string_view> SplitPath(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        const size_t end = slash == std::string_view::npos ? path.size() : slash;
        if (end > start) parts.push_back(path.substr(start, end - start));
        if (slash == std::string_view::npos) break;
        start = slash + 1;
    }
    return parts;
}

// Depth-first, a child before its own subtree. An inactive child hides its whole branch, and the
// starting node itself is not tested, so a scene root can't be found by name.
GameObject* FindActiveByName(GameObject& node, std::string_view name) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (child->Name() == name) return child;
        if (GameObject* found = FindActiveByName(*child, name)) return found;
    }
    return nullptr;
}

void CollectActiveWithTag(GameObject& node, std::string_view tag, std::vector<GameObject*>& out) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        GameObject* child = node.GetChild(i);
        if (!child->ActiveSelf()) continue;
        if (child->CompareTag(tag)) out.push_back(child);
        CollectActiveWithTag(*child, tag, out);
    }
}

// The order matters to Find and FindWithTag: a match in the active scene wins over one in the
// persistent scene.
std::vector<Scene*> LoadedScenes() {
    Engine& e = Engine::Current();
    return {&e.ActiveScene(), &e.PersistentScene()};
}
}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)) { ++liveCount; }

GameObject::~GameObject() {
    --liveCount;
    // Children and components go first, while this object's handles are still valid.
    children.clear();
    // Each component's destructor takes it out of the engine's walks and stops its routines, if an
    // engine is still current.
    components.clear();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    GameObject* target = parent ? parent : &engine.ActiveScene().Root();
    auto object = std::unique_ptr<GameObject>(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    target->AddChild(std::move(object));
    return raw;
}

// MarkDestroying flags the whole subtree, so a later Destroy on a descendant returns at once and
// is not queued a second time.
void GameObject::Destroy(GameObject* object) {
    if (!object || object->pendingDestroy) return;
    assert(!object->isSceneRoot && "a scene root is never destroyed by hand");
    object->MarkDestroying();
    Engine::Current().QueueDestroy(object);
    Engine::Current().BranchLeavesWalks(*object);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    assert(object);
    if (object->Parent()) {
        Log::Warning("GameObject: DontDestroyOnLoad works only on root objects ({})", object->Path());
        return;
    }
    Scene& persistent = Engine::Current().PersistentScene();
    if (object->scene == &persistent) return;
    // Uses the parent field, since Parent() returns null for a root object although the scene root
    // owns it.
    auto owned = object->parent->DetachChild(object);
    persistent.Root().AddChild(std::move(owned));
}

GameObject* GameObject::Find(std::string_view nameOrPath) {
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    for (Scene* scene : LoadedScenes()) {
        GameObject* found = nullptr;
        if (isPath) {
            found = scene->Root().FindChild(nameOrPath);
            // FindChild also walks through inactive objects, so activity has to be checked on the
            // result.
            if (found && !found->ActiveInHierarchy()) found = nullptr;
        } else {
            found = FindActiveByName(scene->Root(), nameOrPath);
        }
        if (found) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (Scene* scene : LoadedScenes()) CollectActiveWithTag(scene->Root(), tag, out);
    return out;
}

bool GameObject::ActiveInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent) {
        if (!o->activeSelf) return false;
    }
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    Engine& engine = Engine::Current();
    // Under an inactive ancestor both was and now are false: the flag changes but no callback runs
    // until that ancestor is shown.
    const bool was = ActiveInHierarchy();
    if (was) engine.BranchLeavesWalks(*this);
    activeSelf = active;
    const bool now = ActiveInHierarchy();
    if (now != was) NotifyActivation(this, now);
    if (now && !was) {
        // Collected again only if something in it has per-frame work: showing a star or a
        // face changes no walk.
        engine.BranchJoinsWalks(*this);
    } else if (!now && !was && !engine.WalksSkip(*this)) {
        // Under a hidden parent nothing here is walked either way, but the snapshots above
        // must see the branch as it will be once the parent is shown.
        engine.WalkBranchIdle(parent);
    }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    assert(!isSceneRoot);
    assert(newParent != this && !(newParent && newParent->IsChildOf(this)) &&
           "an object cannot become its own descendant");
    // A null parent means the root of the object's own scene, which need not be the active one.
    GameObject* target = newParent ? newParent : &scene->Root();
    if (target == parent) return;

    // Read before the detach, because the world values depend on the parent that is about to
    // change.
    const glm::vec3 worldPos = transformData.Position();
    const glm::quat worldRot = transformData.Rotation();
    const glm::vec3 worldScale = transformData.LossyScale();
    const bool wasActive = ActiveInHierarchy();

    auto owned = parent->DetachChild(this);
    target->AddChild(std::move(owned));

    if (worldPositionStays) {
        transformData.SetPosition(worldPos);
        transformData.SetRotation(worldRot);
        const Transform* p = transformData.Parent();
        const glm::vec3 parentScale = p ? p->LossyScale() : glm::vec3(1.0f);
        // World scale is the parent's scale times the local one: a world scale of 2 under a parent
        // of scale 4 needs a local 0.5. On an axis where the parent's scale is 0 the world value
        // is used as it is, which avoids dividing by zero.
        transformData.SetLocalScale(glm::vec3(
            parentScale.x != 0 ? worldScale.x / parentScale.x : worldScale.x,
            parentScale.y != 0 ? worldScale.y / parentScale.y : worldScale.y,
            parentScale.z != 0 ? worldScale.z / parentScale.z : worldScale.z));
    }
    if (ActiveInHierarchy() != wasActive) NotifyActivation(this, !wasActive);
}

// The first child with a matching name is taken at each level, with no return to try a later
// namesake. An empty path yields this object.
GameObject* GameObject::FindChild(std::string_view path) const {
    const GameObject* node = this;
    for (std::string_view part : SplitPath(path)) {
        const GameObject* next = nullptr;
        for (const auto& child : node->children) {
            if (child->name == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<GameObject*>(node);
}

int GameObject::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    if (!parent) return;
    GameObject* owner = parent;
    auto owned = owner->DetachChild(this);
    auto& siblings = owner->children;
    // Clamped after the detach, so the index counts positions among the remaining siblings: in A B
    // C, moving A to 1 leaves B C and gives B A C.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    owned->parent = owner;
    siblings.insert(siblings.begin() + index, std::move(owned));
}

void GameObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()) - 1);
}

// Strict: an object is not its own child, and a null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* o = parent; o; o = o->parent) {
        if (o == ancestor) return true;
    }
    return false;
}

std::string GameObject::Path() const {
    if (!Parent()) return name;
    return Parent()->Path() + "/" + name;
}

// Takes ownership. If the object is inactive, Awake waits for NotifyActivation to run it on first
// activation.
Component& GameObject::AttachComponent(std::unique_ptr<Component> component) {
    assert(component && !component->owner);
    Component& c = *component;
    c.owner = this;
    components.push_back(std::move(component));
    Engine::Current().TreeChanged(this);
    if (ActiveInHierarchy() && !Engine::Current().AwakeSuspended()) {
        c.awoken = true;
        c.Awake();
        // All tested again because Awake may have disabled or destroyed the component or hidden
        // the object. If Awake switched it off and on, SetEnabled has already called OnEnable and
        // set enabledNotified.
        if (c.enabled && !c.enabledNotified && !c.pendingDestroy && ActiveInHierarchy()) {
            c.enabledNotified = true;
            c.OnEnable();
        }
    }
    return c;
}

void GameObject::AddChild(std::unique_ptr<GameObject> child) {
    child->parent = this;
    child->transform().ParentChanged();
    if (Engine::HasCurrent()) Engine::Current().TreeChanged(this);
    child->SetSceneRecursive(scene);
    children.push_back(std::move(child));
}

std::unique_ptr<GameObject> GameObject::DetachChild(GameObject* child) {
    Engine::Current().TreeChanged(this);
    return TakeChild(child);
}

// The child must be a direct one. The caller now owns the branch, and letting the result go
// destroys it.
std::unique_ptr<GameObject> GameObject::TakeChild(GameObject* child) {
    auto it = std::find_if(children.begin(), children.end(),
                           [&](const auto& c) { return c.get() == child; });
    assert(it != children.end());
    std::unique_ptr<GameObject> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    owned->transform().ParentChanged();
    return owned;
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (auto& child : children) child->CollectSubtree(out);
}

// Takes effect at once for lookups: GetComponent skips flagged components though they still exist.
void GameObject::MarkDestroying() {
    pendingDestroy = true;
    for (auto& c : components) c->pendingDestroy = true;
    for (auto& child : children) child->MarkDestroying();
}

void GameObject::SetSceneRecursive(Scene* s) {
    scene = s;
    for (auto& child : children) child->SetSceneRecursive(s);
}

void GameObject::NotifyActivation(GameObject* root, bool nowActive) {
    // Collect first: the callbacks may change the tree.
    std::vector<Handle<GameObject>> affected;
    std::vector<GameObject*> stack{root};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        // An object with no components has nothing to call; one given a component by a
        // callback meanwhile has it woken by AddComponent itself.
        if (!o->components.empty()) affected.emplace_back(o);
        // Pushed in reverse so that the first sibling is popped first, giving tree order. Children
        // with their own flag off are left out, as their state does not change with the parent's.
        for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) {
            if ((*it)->activeSelf) stack.push_back(it->get());
        }
    }
    RoutineScheduler& routines = Engine::Current().Routines();
    for (auto& handle : affected) {
        GameObject* o = handle.Get();
        // An earlier callback may have destroyed this object or switched it back, in which case
        // this notice no longer applies.
        if (!o || o->ActiveInHierarchy() != nowActive) continue;
        // Index loop: a callback may add components to this object.
        for (size_t i = 0; i < o->components.size(); ++i) {
            Component* c = o->components[i].get();
            if (nowActive) {
                if (!c->awoken) {
                    // Set before the call, so that a nested activation from inside Awake can't run
                    // Awake twice.
                    c->awoken = true;
                    Engine::Current().ComponentJoinsWalks(*c);
                    c->Awake();
                }
                if (c->enabled && !c->enabledNotified && o->ActiveInHierarchy()) {
                    c->enabledNotified = true;
                    c->OnEnable();
                }
            } else {
                if (c->enabledNotified) {
                    c->enabledNotified = false;
                    c->OnDisable();
                }
                // Outside the test above, so routines of a disabled component stop as well.
                if (c->ranRoutines) routines.StopOwnedBy(c);
            }
        }
    }
}
