/*
 * Asks the host for the product name through a short-lived host object. Every failure after the
 * presence check ends in the same catch, and the object is released on either path.
 */
#include "bridge/PlatformNative.h"

#include "platform/host/Host.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

#include <exception>

namespace Zintra {

std::optional<std::string> PlatformNative::getProductName() {
    IHostBridge& host = HostBridge::Get();
    if (!host.IsPresent()) {
        Host::WarnAbsentOnce("PlatformNative");
        return std::nullopt;
    }
    // Declared outside the try so that the release below can still see it after an exception.
    HostObject application;
    std::optional<std::string> name;
    try {
        // The host's class wants an instance made before its static is asked.
        application = host.NewObject(kClass);
        const HostValue v = host.CallStatic(kClass, "getProductName", {});
        // Thrown to join the host's own failures in the catch below, so a result of the wrong type
        // is logged the same way.
        if (!std::holds_alternative<std::string>(v)) throw HostError("no product name");
        name = std::get<std::string>(v);
    } catch (const std::exception& e) {
        Log::Error("-1 getProductName error {}", e.what());
    }
    // Still empty when NewObject itself threw, in which case there is nothing to release.
    if (application) host.Release(application);
    return name;
}

}  // namespace Zintra
