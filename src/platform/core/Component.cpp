#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/loop/Engine.h"

Component::~Component() {
    if (Engine::HasCurrent()) Engine::Current().Routines().StopOwnedBy(this);
}

Transform& Component::transform() const { return owner->transform(); }

void Component::Update(float) {
    wantsUpdate = false;
    if (!wantsFixedUpdate && owner) Engine::Current().WalkBranchIdle(owner);
}
void Component::FixedUpdate() {
    wantsFixedUpdate = false;
    if (!wantsUpdate && owner) Engine::Current().WalkBranchIdle(owner);
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    if (Engine::HasCurrent()) Engine::Current().TreeChanged(owner);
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
    return Engine::Current().Routines().Start(std::move(routine), this, LifeToken());
}

void Component::StopAllRoutines() { Engine::Current().Routines().StopOwnedBy(this); }

void Component::Destroy(Component* component) {
    if (!component || component->pendingDestroy) return;
    component->pendingDestroy = true;
    Engine::Current().QueueDestroy(component);
    Engine::Current().TreeChanged(component->owner);
}
