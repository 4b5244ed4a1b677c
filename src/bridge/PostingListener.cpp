/*
 * Carries one host call from the host's thread to the main thread. The call passes three checks in
 * turn, method name, JSON array and reader, and the first that fails reports and ends it; what
 * remains is posted with a copy of the owner guard.
 */
#include "bridge/PostingListener.h"

#include "bridge/ToMainThread.h"

namespace Zintra {

PostingListener::PostingListener(std::string interfaceName, std::string method, std::string who,
                                 OwnerGuard owner, Reader reader)
    : interfaceName(std::move(interfaceName)),
      method(std::move(method)),
      who(std::move(who)),
      owner(std::move(owner)),
      reader(std::move(reader)) {}

void PostingListener::OnHostCall(std::string_view called, std::string_view argumentsJson) {
    if (called != method) {
        ListenerArgs::ReportMalformed(who, called, "unknown listener method");
        return;
    }
    std::string error;
    std::optional<ListenerArgs> args = ListenerArgs::Parse(argumentsJson, error);
    if (!args) {
        ListenerArgs::ReportMalformed(who, called, error);
        return;
    }
    std::function<void()> action = reader(*args);
    if (!action) {
        ListenerArgs::ReportMalformed(who, called, args->Error());
        return;
    }
    // Captures the guard and the action but not this, so the task doesn't depend on the listener
    // still existing when it runs.
    ToMainThread::PostTask([guard = owner, action = std::move(action)] {
        // The screen that asked may have closed while the host's dialog or picker was open.
        if (guard.Alive()) action();
    });
}

}  // namespace Zintra
