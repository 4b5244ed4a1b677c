#include "platform/host/Host.h"

#include "platform/core/StaticState.h"
#include "platform/log/Log.h"

#include <set>

namespace {
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}
}  // namespace

bool Host::IsAvailable() {
    return false;
}

bool Host::WarnAbsentOnce(std::string_view feature) {
    if (Warned().count(feature)) return false;
    Warned().emplace(feature);
    Log::Warning("{}: host application not present; ignored", feature);
    return true;
}

std::string Host::PackageIdentifier() {
    return "com.buspier.desktop";
}

[[maybe_unused]] const bool joinedHost = StaticState::Join("Host", &Host::ResetWarnings);

void Host::ResetWarnings() {
    Warned().clear();
}
