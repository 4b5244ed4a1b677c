/*
 * Passes pause and quit notices to registered listeners in the order they were added. The list and
 * the quit flag share one state object that Reset replaces whole, so afterwards listeners must be
 * added again and quit can be reported once more.
 */
#include "platform/host/AppLifecycle.h"

#include "platform/core/StaticState.h"

#include <algorithm>

namespace {
struct State {
    std::vector<IAppLifecycleListener*> listeners;
    bool quitNotified = false;
};
// Built on first use, so it is ready even for a caller that runs during static initialization.
State& S() {
    static State state;
    return state;
}
[[maybe_unused]] const bool joined = StaticState::Join("AppLifecycle", &AppLifecycle::Reset);
}  // namespace

void AppLifecycle::AddListener(IAppLifecycleListener* listener) {
    auto& l = S().listeners;
    if (listener && std::find(l.begin(), l.end(), listener) == l.end()) l.push_back(listener);
}

void AppLifecycle::RemoveListener(IAppLifecycleListener* listener) {
    auto& l = S().listeners;
    l.erase(std::remove(l.begin(), l.end(), listener), l.end());
}

void AppLifecycle::NotifyPause(bool paused) {
    // Copy: a listener may remove itself.
    const auto listeners = S().listeners;
    for (IAppLifecycleListener* l : listeners) l->OnApplicationPause(paused);
}

void AppLifecycle::NotifyQuit() {
    if (S().quitNotified) return;
    // Set before the calls, so a listener that reports quit again from its own handler returns at
    // once.
    S().quitNotified = true;
    const auto listeners = S().listeners;
    for (IAppLifecycleListener* l : listeners) l->OnApplicationQuit();
}

void AppLifecycle::Reset() {
    S() = State{};
}
