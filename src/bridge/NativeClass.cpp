/*
 * Guards static calls to one host class. CallStatic goes through Ready, which asks for the host's
 * presence each time but looks the class up only once, and host exceptions end here as a log line
 * and an empty result.
 */
#include "bridge/NativeClass.h"

#include "platform/host/Host.h"
#include "platform/log/Log.h"

#include <exception>

namespace Zintra {

bool NativeClass::Ready() {
    IHostBridge& host = HostBridge::Get();
    if (!host.IsPresent()) {
        Host::WarnAbsentOnce(feature);
        return false;
    }
    // An unset value means not looked up yet. A lookup that throws is stored as false like a
    // missing class, so it isn't tried again until Reset.
    if (!found) {
        try {
            found = host.FindClass(className);
        } catch (const std::exception&) {
            found = false;
        }
        if (!*found) Log::Error("{}: the host has no {}", feature, className);
    }
    return *found;
}

std::optional<HostValue> NativeClass::CallStatic(const char* method, const HostArgs& args) {
    if (!Ready()) return std::nullopt;
    try {
        return HostBridge::Get().CallStatic(className, method, args);
    } catch (const std::exception& e) {
        Log::Error("{}: {} failed: {}", feature, method, e.what());
    }
    return std::nullopt;
}

}  // namespace Zintra
