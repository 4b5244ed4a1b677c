#pragma once
// GameObject: a named node of the scene tree with a Transform and components.
// Ownership: a parent owns its children and an object owns its components; a scene owns its
// root objects. Everyone else holds a Handle<GameObject>. Destroy is deferred to the end of the
// frame, so a pointer obtained this frame stays valid until the frame ends.
// Main thread only. Misuse (a null object, a cycle in the tree) asserts.
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

class Scene;

class GameObject final : public Tracked {
public:
    // Creates an object under `parent`, or as a root of the active scene when parent is null.
    static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
    // Marks the object and its subtree for destruction at the end of the frame.
    static void Destroy(GameObject* object);
    // Moves a root object into the scene that survives scene loads.
    static void DontDestroyOnLoad(GameObject* object);
    // First active object with this name in any loaded scene; a name with '/' is a path
    // from a root ("Canvas/StartView").
    static GameObject* Find(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

    ~GameObject() override;
    // Objects alive in the process, every engine's together: what a long run watches for leaks.
    static long long LiveCount() { return liveCount; }

    const std::string& Name() const { return name; }
    void SetName(std::string n) { name = std::move(n); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string t) { tag = std::move(t); }
    bool CompareTag(std::string_view t) const { return tag == t; }
    int Layer() const { return layer; }
    void SetLayer(int l) { layer = l; }

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;
    void SetActive(bool active);
    // True from the Destroy call until the object is gone.
    bool IsDestroying() const { return pendingDestroy; }

    Transform& transform() { return transformData; }
    const Transform& transform() const { return transformData; }
    Scene* GetScene() const { return scene; }

    // Tree. Parent() is null for a scene's root objects. Inline: transforms walk the tree
    // through these on every move.
    GameObject* Parent() const { return parent && !parent->isSceneRoot ? parent : nullptr; }
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int ChildCount() const { return static_cast<int>(children.size()); }
    GameObject* GetChild(int index) const {
        return index >= 0 && index < ChildCount() ? children[index].get() : nullptr;
    }
    // Child by path of names separated by '/', inactive children included.
    GameObject* FindChild(std::string_view path) const;
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    bool IsChildOf(const GameObject* ancestor) const;
    // Path from the scene root, for log lines ("Canvas/StartView/OpenAnim").
    std::string Path() const;

    template <typename T, typename... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        AttachComponent(std::move(c));
        return ref;
    }
    // Adds a component created elsewhere (the template loader's registry).
    Component& AttachComponent(std::unique_ptr<Component> component);

    template <typename T>
    T* GetComponent() const {
        for (const auto& c : components) {
            if (c->pendingDestroy) continue;
            if (auto* t = As<T>(c.get())) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components) {
            if (auto* t = As<T>(c.get()); t && !c->pendingDestroy) out.push_back(t);
        }
        return out;
    }
    // This object first, then the subtree depth-first; inactive objects only if asked.
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !ActiveInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <typename T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->Parent()) {
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    // A final type is matched by its exact type, far cheaper than a cast: renderers, buses and
    // rect transforms are looked up on every change of colour, tap and frame.
    template <typename T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) {
            return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        } else {
            return dynamic_cast<T*>(c);
        }
    }

    friend class Scene;
    friend class SceneManager;
    friend class Component;
    friend class Engine;
    friend class TemplateLoader;

    explicit GameObject(std::string name);
    static inline long long liveCount = 0;

    template <typename T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !ActiveInHierarchy()) return;
        for (T* t : GetComponents<T>()) out.push_back(t);
        for (const auto& child : children) child->CollectInChildren<T>(out, includeInactive);
    }
    void AddChild(std::unique_ptr<GameObject> child);
    std::unique_ptr<GameObject> DetachChild(GameObject* child);
    // DetachChild without telling the engine, for a child whose branch already left the walks.
    std::unique_ptr<GameObject> TakeChild(GameObject* child);
    void CollectSubtree(std::vector<GameObject*>& out);
    void MarkDestroying();
    // Runs OnEnable/OnDisable (and Awake on first activation) for the subtree after its
    // activeInHierarchy changed.
    static void NotifyActivation(GameObject* root, bool nowActive);
    void SetSceneRecursive(Scene* s);

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    bool activeSelf = true;
    bool pendingDestroy = false;
    bool isSceneRoot = false;
    GameObject* parent = nullptr;
    Scene* scene = nullptr;
    Transform transformData{*this};
    std::vector<std::unique_ptr<Component>> components;
    std::vector<std::unique_ptr<GameObject>> children;
    // The engine's walks: the components they visit in this branch, in tree order, valid while
    // walkStamp is the engine's epoch.
    std::vector<Component*> walkSnapshot;
    std::uint64_t walkStamp = 0;
};

template <typename T>
T* Component::GetComponent() const {
    return owner->GetComponent<T>();
}
