/*
 * Maps handler names to functions and finds the component that answers a control's event. Dispatch
 * climbs from the control's object through its parents, and the nearest component knowing the name
 * gets the call and ends the search.
 */
#include "platform/ui/UiBehaviour.h"

#include "platform/core/GameObject.h"
#include "platform/log/Log.h"

void UiBehaviour::Bind(std::string name, std::function<void()> handler) {
    // Binding a name again replaces its handler. Plain and bool handlers live in separate maps, so
    // one name may be in both.
    handlers[std::move(name)] = std::move(handler);
}

void UiBehaviour::BindBool(std::string name, std::function<void(bool)> handler) {
    boolHandlers[std::move(name)] = std::move(handler);
}

bool UiBehaviour::HasHandler(std::string_view name) const {
    return handlers.find(name) != handlers.end() || boolHandlers.find(name) != boolHandlers.end();
}

bool UiBehaviour::InvokeHandler(std::string_view name) {
    auto it = handlers.find(name);
    if (it == handlers.end()) return false;
    auto handler = it->second;  // the handler may rebind
    handler();
    return true;
}

bool UiBehaviour::InvokeHandler(std::string_view name, bool value) {
    // The bool handler wins when a name has both kinds. It is copied before the call so that
    // rebinding the name cannot destroy the function while it runs.
    if (auto it = boolHandlers.find(name); it != boolHandlers.end()) {
        auto handler = it->second;
        handler(value);
        return true;
    }
    return InvokeHandler(name);  // a plain handler may ignore the value
}

namespace {
template <typename Call>
bool Walk(GameObject& from, std::string_view name, Call call) {
    for (GameObject* o = &from; o; o = o->Parent()) {
        for (UiBehaviour* b : o->GetComponents<UiBehaviour>()) {
            if (b->HasHandler(name)) return call(*b);
        }
    }
    Log::Warning("UI: {}: no handler named {} above this control", from.Path(), name);
    return false;
}
}  // namespace

bool UiBehaviour::Dispatch(GameObject& from, std::string_view name) {
    return Walk(from, name, [&](UiBehaviour& b) { return b.InvokeHandler(name); });
}

bool UiBehaviour::Dispatch(GameObject& from, std::string_view name, bool value) {
    return Walk(from, name, [&](UiBehaviour& b) { return b.InvokeHandler(name, value); });
}
