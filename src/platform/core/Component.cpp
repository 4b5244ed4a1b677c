#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

#include <typeindex>
#include <unordered_map>

// Which phases a type leaves to the base versions. A base version that ran once for a type
// runs for every object of that type (an override never calls it), so the next object of a
// type that has none of the three (a renderer, a collider) need not be walked to find out.
struct Component::TypePhases {
    bool baseStart = false;
    bool baseUpdate = false;
    bool baseFixedUpdate = false;
};

Component::~Component() {
    --liveCount;
    if (Engine::HasCurrent()) {
        Engine::Current().DropFromWalks(*this);
        if (ranRoutines) Engine::Current().Routines().StopOwnedBy(this);
    }
}

Transform& Component::transform() const { return owner->transform(); }

Component::TypePhases& Component::Phases() {
    // Process-wide: what a type does not override holds for every engine.
    static std::unordered_map<std::type_index, TypePhases> table;
    if (!typePhases) typePhases = &table[std::type_index(typeid(*this))];
    return *typePhases;
}

void Component::SettleIfIdleType() {
    if (started) return;
    const TypePhases& p = Phases();
    if (p.baseStart && p.baseUpdate && p.baseFixedUpdate) {
        started = true;
        wantsUpdate = false;
        wantsFixedUpdate = false;
    }
}

void Component::Start() { Phases().baseStart = true; }

void Component::Update(float) {
    Phases().baseUpdate = true;
    wantsUpdate = false;
    Retired();
}
void Component::FixedUpdate() {
    Phases().baseFixedUpdate = true;
    wantsFixedUpdate = false;
    Retired();
}

void Component::Retired() {
    if (!owner || !Engine::HasCurrent()) return;
    Engine& engine = Engine::Current();
    engine.PhaseRetired();
    if (!wantsUpdate && !wantsFixedUpdate) engine.WalkBranchIdle(owner);
}

void Component::PauseFixedUpdate(bool paused) {
    if (fixedPaused == paused) return;
    fixedPaused = paused;
    if (Engine::HasCurrent()) Engine::Current().FixedPauseChanged(*this);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (Engine::HasCurrent()) {
        if (value) {
            Engine::Current().ComponentJoinsWalks(*this);
        } else {
            Engine::Current().ComponentLeavesWalks(*this);
        }
    }
    if (!owner || !awoken || !owner->ActiveInHierarchy()) return;
    if (value && !enabledNotified) {
        enabledNotified = true;
        OnEnable();
    } else if (!value && enabledNotified) {
        enabledNotified = false;
        OnDisable();
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled && owner && owner->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!owner || !owner->ActiveInHierarchy()) {
        Log::Warning("Component: routine not started, object {} is inactive",
                     owner ? owner->Path() : "<none>");
        return {};
    }
    ranRoutines = true;
    return Engine::Current().Routines().Start(std::move(routine), this, LifeToken());
}

void Component::StopAllRoutines() {
    if (ranRoutines) Engine::Current().Routines().StopOwnedBy(this);
}

void Component::Destroy(Component* component) {
    if (!component || component->pendingDestroy) return;
    component->pendingDestroy = true;
    Engine::Current().QueueDestroy(component);
    Engine::Current().ComponentLeavesWalks(*component);
}
