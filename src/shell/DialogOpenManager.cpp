/*
 * Runs queued openers from the front until one reports that it opened. SetAction fills the queue
 * and starts the delayed run; after a screen has opened, the next run has to come from outside
 * through OpenNext.
 */
#include "shell/DialogOpenManager.h"

#include "platform/core/GameObject.h"

namespace {
Handle<DialogOpenManager>& Instance() {
    static Handle<DialogOpenManager> handle;
    return handle;
}
}  // namespace

DialogOpenManager* DialogOpenManager::instance() {
    return Instance().Get();
}

void DialogOpenManager::Awake() {
    Instance() = this;
}

void DialogOpenManager::OnDestroy() {
    if (Instance().Get() == this) Instance().Reset();
}

void DialogOpenManager::SetAction(DialogType dType, Opener opener) {
    const int at = static_cast<int>(dType);
    // With three waiting, type 3 goes to the end; with four, it is inserted at index 3, before the
    // last.
    if (at >= 0 && at < QueuedCount())
        actions.insert(actions.begin() + at, std::move(opener));
    else
        actions.push_back(std::move(opener));
    if (QueuedCount() >= static_cast<int>(DialogType::Max)) StartRoutine(StartLater());
}

Routine DialogOpenManager::StartLater() {
    co_await WaitSeconds(kStartDelay);
    OpenNext();
}

void DialogOpenManager::OpenNext() {
    // A loop rather than recursion: a long run of openers that do not open cannot overflow.
    while (!actions.empty()) {
        // Taken out before it runs, since an opener may itself call SetAction or OpenNext and
        // change the vector.
        Opener opener = std::move(actions.front());
        actions.erase(actions.begin());
        bool realOpen = false;
        if (opener) opener(realOpen);
        if (realOpen) return;
    }
}
