#pragma once
// Component: behaviour attached to a GameObject. The engine calls the phases:
//   Awake      once, when the object is first active (after a whole template is built)
//   OnEnable   each time the component becomes enabled on an active object
//   Start      once, before its first Update or FixedUpdate
//   Update     every frame; FixedUpdate every fixed step (0.02 s of game time)
//   OnDisable  each time it stops being enabled and active
//   OnDestroy  once, at the end of the frame in which it or its object was destroyed
// Routines started by a component die with it, and stop when its object is deactivated.
// The object owns the component; hold a Handle<T> anywhere else.
#include "platform/core/Handle.h"
#include "platform/routine/Routine.h"

#include <cstdint>
#include <string>

class GameObject;
class Transform;
class TemplateFields;
class BoxCollider;

class Component : public Tracked {
public:
    Component() { ++liveCount; }
    ~Component() override;
    // Components alive in the process, every engine's together: what a long run watches.
    static long long LiveCount() { return liveCount; }

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;
    bool IsDestroying() const { return pendingDestroy; }

    template <typename T>
    T* GetComponent() const;

    // Runs the routine at once up to its first wait. Logs a warning and returns an empty
    // handle when the object is inactive (a routine would never be resumed there).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle) { handle.Stop(); }
    void StopAllRoutines();

    // Marks the component for removal at the end of the frame.
    static void Destroy(Component* component);

    // Reads this component's settings from a template; unknown keys are reported by the caller.
    virtual void Load(TemplateFields&) {}
    // The name under which templates refer to this type ("BoxCollider"); empty for code-only types.
    virtual const char* TypeName() const { return ""; }

    virtual void Awake() {}
    virtual void OnEnable() {}
    // The base versions of Start, Update and FixedUpdate do nothing and tell the engine not to
    // call them again, for this object and for every later object of the same type, so pieces
    // without per-frame work cost nothing per frame. An override must not call them.
    virtual void Start();
    virtual void Update(float dt);
    virtual void FixedUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // Trigger contact began between one of this object's colliders and `other`.
    virtual void OnTriggerEnter(BoxCollider& /*other*/) {}

protected:
    // While paused, FixedUpdate is not called and costs the walk next to nothing, but the
    // component keeps its place in it, so resuming is as cheap: for a piece idle for long
    // spells between bursts of work (a passenger standing in the queue).
    void PauseFixedUpdate(bool paused);
    bool FixedUpdatePaused() const { return fixedPaused; }

private:
    friend class GameObject;
    friend class Engine;
    struct TypePhases;

    // What the engine has learnt about this component's type.
    TypePhases& Phases();
    // A component whose type leaves all three of Start, Update and FixedUpdate to the base
    // versions counts as started with nothing to do, without ever being walked.
    void SettleIfIdleType();
    // A base Update or FixedUpdate ran: the walks drop that phase of this component.
    void Retired();

    static inline long long liveCount = 0;
    GameObject* owner = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool enabledNotified = false;  // OnEnable ran without a matching OnDisable yet
    bool pendingDestroy = false;
    bool wantsUpdate = true;
    bool wantsFixedUpdate = true;
    bool fixedPaused = false;
    // It started a routine once: only then is there any routine of its own to stop.
    bool ranRoutines = false;
    // Where the engine's fixed and update walks hold this component; the engine checks a slot
    // against its walk before trusting it.
    std::uint32_t walkSlot[2] = {kNoWalkSlot, kNoWalkSlot};
    TypePhases* typePhases = nullptr;
    static constexpr std::uint32_t kNoWalkSlot = 0xffffffffu;
};

// Component::GetComponent is defined at the end of GameObject.h.
#include "platform/core/GameObject.h"
