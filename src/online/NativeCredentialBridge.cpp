/*
 * Implements the bridge for a platform without one: both calls warn, set the same error text and
 * return false, so no answer message follows.
 */
#include "online/NativeCredentialBridge.h"

#include "platform/host/Host.h"

namespace Kelto {

namespace {
constexpr const char* kAbsent = "Google credential bridge is not available on this platform.";
}

bool INativeCredentialBridge::SignIn(const std::string&, const std::string&, const std::string&,
                                     const std::string&, bool, std::string& error) {
    Host::WarnAbsentOnce("GoogleCredentialBridge");
    error = kAbsent;
    return false;
}

bool INativeCredentialBridge::ClearCredentialState(const std::string&, const std::string&,
                                                   std::string& error) {
    Host::WarnAbsentOnce("GoogleCredentialBridge");
    error = kAbsent;
    return false;
}

}  // namespace Kelto

template <>
Kelto::INativeCredentialBridge& Kelto::NativeCredentialBridge::Fallback() {
    // Built on first use and kept until the program ends, so the returned reference stays valid
    // for callers.
    static Kelto::INativeCredentialBridge absent;
    return absent;
}
