#include "platform/host/Host.h"

#include "platform/log/Log.h"

#include <set>

namespace {
std::set<std::string, std::less<>>& Warned() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}
}  // namespace

bool Host::IsAvailable() { return false; }

bool Host::WarnAbsentOnce(std::string_view feature) {
    if (Warned().count(feature)) return false;
    Warned().emplace(feature);
    Log::Warning("{}: host application not present; ignored", feature);
    return true;
}

std::string Host::PackageIdentifier() { return "com.buspier.desktop"; }

void Host::ResetWarnings() { Warned().clear(); }
