/*
 * Keeps a handle to the manager that woke last and switches that manager's object off at Start.
 * Awake fills the handle, Instance reads it, and OnDestroy or Reset empties it.
 */
#include "screens/main/MainActivityManager.h"

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/StaticState.h"

namespace {
Handle<MainActivityManager>& Current() {
    static Handle<MainActivityManager> instance;
    return instance;
}
}  // namespace

[[maybe_unused]] const bool joinedMainActivityManager =
    StaticState::Join("MainActivityManager", &MainActivityManager::Reset);

MainActivityManager* MainActivityManager::Instance() {
    return Current().Get();
}
void MainActivityManager::Reset() {
    Current().Reset();
}

void MainActivityManager::Awake() {
    Current() = this;
    // The template's buttons name these; they have no activity behind them yet.
    Bind("OnClickActBtn", [] {});
}

void MainActivityManager::Start() {
    gameObject().SetActive(false);
}

void MainActivityManager::OnDestroy() {
    // Only the registered manager empties the handle, so an older one dying late does not
    // unregister its successor.
    if (Current().Get() == this) Current().Reset();
}
