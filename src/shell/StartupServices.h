#pragma once
// StartupServices: the pieces of start-up that live in the online layer, above the shell: the
// loading view and the online start-up flow. The defaults are what a game without them does: no
// loading view, and an online flow that completes at once so the game runs offline. The owning subsystem installs the real ones
// through the seam (see Seam).
#include "platform/core/Seam.h"

#include <functional>
#include <memory>
#include <string>

class GameObject;

class IStartupServices {
public:
    virtual ~IStartupServices() = default;

    // Opens the loading view; false when there is none (progress and status are then skipped).
    virtual bool OpenLoadingView() { return false; }
    virtual void SetLoadingProgress(float /*progress*/) {}
    virtual void SetLoadingStatus(const std::string& /*text*/) {}
    virtual void CloseLoadingView() {}
    // Runs the online start-up flow and calls `completed` on the main thread when it is done.
    virtual void BeginBootstrap(std::function<void()> completed) { completed(); }
    // The user id of the stored session after the flow; empty when there is none.
    virtual std::string StoredSessionUserId() { return ""; }
};

using StartupServices = Seam<IStartupServices>;
template <>
IStartupServices& StartupServices::Fallback();
